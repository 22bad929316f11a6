#pragma once

#include <optional>

#include "Services/Device.h"

namespace Services {

/// A Linux desktop: the language of its locale, and its browser.
class LocalDevice final : public Device {
public:
    /// Without a `locale`, that of the environment is taken.
    LocalDevice(const std::optional<std::string>& locale, bool launchesBrowser);

    std::string SystemLanguage() const override { return m_locale; }
    std::string LanguageCode() const override;
    bool OpenUrl(const std::string& url) override;

private:
    std::string m_locale;
    bool m_launchesBrowser;
};

}  // namespace Services
