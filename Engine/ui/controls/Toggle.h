#pragma once

#include <string>

#include "Engine/core/Signal.h"
#include "Engine/scene/Component.h"
#include "Engine/ui/input/PointerListener.h"

namespace Engine {

class Json;

/// An on/off switch that flips when its node's Button or TouchArea is clicked, and shows a mark while it is on.
class Toggle final : public Component, public PointerListener {
public:
    struct Settings {
        bool on = false;
        std::string mark;  ///< The name of the node that shows while it is on.
        static Settings Read(const Json& json);
    };
    explicit Toggle(const Settings& settings) : m_isOn(settings.on), m_mark(settings.mark) {}

    Signal<> onChange;

    bool IsOn() const { return m_isOn; }
    void SetOn(bool on);

private:
    void OnCreate() override { ShowMark(); }
    void OnClick() override { SetOn(!m_isOn); }
    void ShowMark();

    bool m_isOn;
    std::string m_mark;
};

}  // namespace Engine
