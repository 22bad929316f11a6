#pragma once

#include <string>

namespace Services {

/// Numbers that belong to this installation, not to the save.
class Preferences {
public:
    virtual ~Preferences() = default;

    /// 0 when it was never set.
    virtual int GetInt(const std::string& key) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
};

}  // namespace Services
