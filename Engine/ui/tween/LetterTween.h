#pragma once

#include "Engine/ui/Label.h"
#include "Engine/ui/tween/Tween.h"

namespace Engine {

/// Brings in the letters of its node's label one after another, each from the same pose to its place.
class LetterTween final : public Tween {
public:
    struct Settings {
        Timing timing;
        Label::LetterPose from{.alpha = 0};
        float overlap = 0.4F;  ///< The share of the whole duration that one letter takes.
        static Settings Read(const Json& json);
    };
    explicit LetterTween(const Settings& settings)
        : Tween(settings.timing), m_from(settings.from), m_overlap(settings.overlap) {}

private:
    void Show(float progress) override;

    Label::LetterPose m_from;
    float m_overlap;
};

}  // namespace Engine
