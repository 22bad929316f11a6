/*
 * Keeps the mark in step with m_isOn, and updates it before onChange is raised. Setting the
 * present state again does nothing, and a mark that is not found is passed over.
 */
#include "Engine/ui/controls/Toggle.h"

#include "Engine/core/Json.h"
#include "Engine/scene/Node.h"

namespace Engine {

Toggle::Settings Toggle::Settings::Read(const Json& json) {
    Settings settings;
    json.Read("on", settings.on);
    json.Read("mark", settings.mark);
    return settings;
}

void Toggle::SetOn(bool on) {
    if (on == m_isOn) return;
    m_isOn = on;
    ShowMark();
    onChange.Emit();
}

void Toggle::ShowMark() {
    if (Node* mark = GetNode().FindDescendant(m_mark)) mark->SetActive(m_isOn);
}

}  // namespace Engine
