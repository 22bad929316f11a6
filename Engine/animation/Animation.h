// Plays clips on the first renderer at or below its node, and fades between them. Each frame it only moves the clips'
// clocks, fires their events and sets material properties; bones are worked out when the model wants its pose.
//
// A clip stops playing when it ends, is stopped, or another is started on its layer. It then fires no more events,
// but its last pose shows until the next clip has faded in, so a body never snaps back to its rest.
#pragma once

#include <memory>

#include "Engine/animation/AnimationState.h"
#include "Engine/core/Signal.h"
#include "Engine/render/model/Model.h"

namespace Engine {

/// When a queued clip starts: once no clip that can end is playing on its layer, or at once.
enum class QueueMode { CompleteOthers, PlayNow };

class Animation final : public Component, private Poser {
public:
    struct Settings {
        ClipSet clips;
        /// Becomes the default clip.
        std::string play;

        static Settings Read(const Json& json);
    };

    Animation() = default;
    explicit Animation(const Settings& settings);

    /// Played whenever the component becomes active, and by `Play()`. May be empty.
    std::string defaultClip;
    /// Once for each time an event is passed. A handler may do anything, also destroy the body. When it stops the
    /// clip, that clip's later events of the same frame are dropped.
    Signal<const AnimationEvent&> onEvent;

    /// Adds a copy of the clip. A state of that name gets the new clip and keeps its own settings.
    AnimationState& AddClip(AnimationClip clip, std::string_view name);
    void RemoveClip(std::string_view name);
    /// Null when there is no such clip. Good until the clip is removed.
    AnimationState* GetState(std::string_view name) const;

    // These three are false, and change nothing, when there is no such clip. One that is playing plays on.

    bool Play() { return Play(defaultClip); }
    bool Play(std::string_view name) { return CrossFade(name, 0); }
    bool CrossFade(std::string_view name, float fadeLength);
    /// Starts the clip from its beginning, even if it is playing.
    bool CrossFadeQueued(std::string_view name, float fadeLength, QueueMode mode = QueueMode::CompleteOthers);

    /// Also forgets the queue.
    void Stop();
    void Stop(std::string_view name);

    /// False once a clip that is played once has ended; a looping one never ends.
    bool IsPlaying(std::string_view name) const;
    bool IsPlaying() const;

private:
    friend struct AnimationSystem;

    struct Queued {
        std::string name;
        float fadeLength;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Apply(const Skeleton& skeleton, Pose& pose) const override;

    void Start(AnimationState& state, float fadeLength);
    static void Halt(AnimationState& state);
    void Step(float seconds);
    void Advance(AnimationState& state, float seconds);
    void StartQueued();
    void ApplyProperties() const;

    std::vector<std::shared_ptr<AnimationState>> m_states;
    /// The states that play or still show, by layer.
    std::vector<std::shared_ptr<AnimationState>> m_showing;
    std::vector<Queued> m_queue;
    Ref<Renderer> m_target;
};

}  // namespace Engine
