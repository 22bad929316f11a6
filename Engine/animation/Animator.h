// A small state machine over clips, for things that animate by themselves: each state plays the clip of its name and
// may lead on to another when that ends. It has one layer, and starts over whenever it becomes active.
#pragma once

#include <map>

#include "Engine/animation/AnimationClip.h"
#include "Engine/scene/Behaviour.h"

namespace Engine {

class Animation;

class Animator final : public Behaviour {
public:
    struct Settings {
        /// The first is the starting state.
        ClipSet clips;
        /// The state that follows a state.
        std::map<std::string, std::string> next;

        static Settings Read(const Json& json);
    };

    struct StateInfo {
        std::string name;
        /// Of the state's clip, in seconds.
        float length = 0;
        /// Lengths of the clip that were played since the state began.
        float normalizedTime = 0;
        bool loop = false;
    };

    explicit Animator(Settings settings) : m_settings(std::move(settings)) {}

    float speed = 1;

    /// Empty for any layer but 0.
    StateInfo CurrentState(int layer = 0) const;
    /// False, and no change, when there is no such state.
    bool CrossFade(std::string_view state, float fadeLength);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRemove() override;
    void Update() override;

    Settings m_settings;
    /// Added to the node to do the playing.
    Ref<Animation> m_player;
    std::string m_state;
};

}  // namespace Engine
