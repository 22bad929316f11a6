#pragma once

#include <string>

namespace Services {

/// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    /// The system's own name for its language: "pt_BR.UTF-8".
    virtual std::string SystemLanguage() const = 0;
    /// Its ISO 639 code: "pt". Empty when the device does not say.
    virtual std::string LanguageCode() const = 0;
    /// Opens an http, https or market address outside the game. Any other is refused, with a warning.
    virtual bool OpenUrl(const std::string& url) = 0;
};

}  // namespace Services
