#pragma once

#include <string>
#include <vector>

#include "Engine/core/Signal.h"
#include "Engine/scene/Component.h"
#include "Engine/ui/input/PointerListener.h"

namespace Engine {

class Json;

/// A choice among texts. A click on its node's Button or TouchArea unfolds a list of rows below it; the first label
/// under the node shows what was chosen.
class PopupList final : public Component, public PointerListener {
public:
    struct Settings {
        std::vector<std::string> items;
        std::string row;  ///< The template of a row: a button with a size and a label.
        static Settings Read(const Json& json);
    };
    explicit PopupList(const Settings& settings) : m_settings(settings) {}

    Signal<> onChange;

    /// At first the first item.
    const std::string& Value() const { return m_value; }
    void SetValue(const std::string& value);

private:
    void OnCreate() override;
    void OnDisable() override { Close(); }
    void OnClick() override;
    void Open();
    void Close();

    Settings m_settings;
    std::string m_value;
    Ref<Node> m_list;
};

}  // namespace Engine
