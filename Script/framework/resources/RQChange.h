#pragma once

#include "Engine/core/Json.h"
#include "Engine/particles/ParticleSystem.h"
#include "Engine/scene/Behaviour.h"
#include "Engine/scene/Node.h"
#include "Script/framework/Prelude.h"

namespace VOzizevode {

/// Puts the particles of its own node into a render queue when it starts, whatever the effect was first asked for.
class RQChange final : public Behaviour {
public:
    struct Settings {
        /// 0 leaves the queue as it is.
        int RQValue = 0;

        static Settings Read(const Json& json) { return {json.As<int>()}; }
    };

    explicit RQChange(const Settings& settings) : RQValue(settings.RQValue) {}

private:
    void Start() override {
        auto* particles = GetNode().GetComponent<ParticleSystem>();
        if (particles && RQValue != 0) particles->material.renderQueue = RQValue;
    }

    int RQValue;
};

}  // namespace VOzizevode
