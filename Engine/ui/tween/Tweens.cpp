#include "Engine/ui/tween/Tweens.h"

#include "Engine/core/Json.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Template.h"
#include "Engine/ui/Panel.h"

namespace Engine {

namespace {

template <class Ends, class ReadEnd>
void ReadEnds(const Json& json, Ends& ends, ReadEnd readEnd) {
    ends.timing = json.As<Tween::Timing>();
    if (const auto from = json.Find("from")) ends.from = readEnd(*from);
    if (const auto to = json.Find("to")) ends.to = readEnd(*to);
}

}  // namespace

PositionTween::Settings PositionTween::Settings::Read(const Json& json) {
    Settings settings;
    ReadEnds(json, settings.ends, [](const Json& end) { return end.As<Vec3>(); });
    json.Read("relative", settings.relative);
    return settings;
}

ScaleTween::Settings ScaleTween::Settings::Read(const Json& json) {
    Settings settings;
    ReadEnds(json, settings.ends, ReadScale);
    return settings;
}

RotationTween::Settings RotationTween::Settings::Read(const Json& json) {
    Settings settings;
    ReadEnds(json, settings.ends, ReadEuler);
    return settings;
}

AlphaTween::Settings AlphaTween::Settings::Read(const Json& json) {
    Settings settings;
    ReadEnds(json, settings.ends, [](const Json& end) { return end.As<float>(); });
    return settings;
}

ScaleTween::ScaleTween() : ScaleTween(Settings{}) {}

AlphaTween::AlphaTween() : AlphaTween(Settings{}) {}

void PositionTween::Apply(Vec3 value) {
    GetNode().SetLocalPosition(m_isRelative ? GetNode().LocalPosition() + (value - m_shift) : value);
    m_shift = value;
}

void ScaleTween::Apply(Vec3 value) {
    GetNode().SetLocalScale(value);
}

void RotationTween::Apply(Vec3 value) {
    GetNode().SetLocalRotation(Euler(value));
}

void AlphaTween::Apply(float value) {
    Element* element = GetNode().GetComponent<Element>();
    if (!element) element = GetNode().AddComponent<Panel>();
    element->alpha = glm::clamp(value, 0.0F, 1.0F);
}

}  // namespace Engine
