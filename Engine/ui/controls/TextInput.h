#pragma once

#include <string>
#include <string_view>

#include "Engine/core/Signal.h"
#include "Engine/ui/input/TouchArea.h"

namespace Engine {

/// A field of one line. From a press on it until Return or a press elsewhere it takes what is typed, and shows that in
/// the first label under its node.
class TextInput final : public TouchArea {
public:
    struct Settings {
        std::string value;
        int limit = 0;  ///< In characters; 0 sets none.
        static Settings Read(const Json& json);
    };
    explicit TextInput(const Settings& settings) : m_value(settings.value), m_limit(settings.limit) {}

    Signal<> onSubmit;

    const std::string& Value() const { return m_value; }
    void SetValue(std::string_view value);

private:
    void OnCreate() override { Show(); }
    void OnPress(bool pressed) override;
    bool Advance(float seconds) override;
    void Show();

    std::string m_value;
    int m_limit;
    bool m_isEditing = false;
};

}  // namespace Engine
