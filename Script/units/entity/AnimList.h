#pragma once

#include "Engine/animation/AnimationClip.h"
#include "Engine/core/Json.h"
#include "Engine/scene/Component.h"
#include "Script/framework/Prelude.h"

namespace VOzizevode {

/// The clips that a unit copies onto its body, named as its AnimationTable rows name them:
/// `"animList": {"clips": "Clips/Biped"}`.
class AnimList final : public Component {
public:
    struct Settings {
        ClipSet clips;

        static Settings Read(const Json& json) { return {json["clips"].As<ClipSet>()}; }
    };

    explicit AnimList(const Settings& settings) : _AnimClips(settings.clips) {}

    const ClipSet _AnimClips;
};

}  // namespace VOzizevode
