/*
 * Runs the clips of a body in two separate passes. In the frame's animation stage, Step moves the
 * fades and clocks, emits events, starts what is queued and sets material colours. When the model
 * asks for its pose, Apply adds the bone tracks of the showing states, layer by layer. Both passes
 * work from m_showing, which Start keeps sorted by layer and Step clears of states that have
 * stopped and faded out. A state's playing flag and its fade are separate, so a stopped clip can
 * still be seen.
 */
#include "Engine/animation/Animation.h"

#include "Engine/core/Json.h"
#include "Engine/core/LiveList.h"
#include "Engine/core/System.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Runtime.h"

namespace Engine {
namespace {

/// How long a clip on a higher layer takes to let go when it stops.
constexpr float kReleaseSeconds = 0.1F;

// The predicate holds only a view, so the text of `name` must outlive it.
auto Named(std::string_view name) {
    return [name](const std::shared_ptr<AnimationState>& state) { return state->clip.name == name; };
}

// Relies on pitch, yaw and roll being neighbours in Channel. Apply wraps these once a clip has
// stopped: 350 degrees then counts as -10.
bool IsAngle(Channel channel) {
    return channel >= Channel::Pitch && channel <= Channel::Roll;
}

}  // namespace

struct AnimationSystem {
    AnimationSystem() {
        OnStage(FrameStage::Animation, [this] {
            // The frame's time is read once, so each active body moves on by the same amount.
            // Inactive ones keep their clocks and fades as they are.
            animations.ForEach([seconds = Time::Delta()](Animation& animation) {
                if (animation.IsActive()) animation.Step(seconds);
            });
        });
    }

    LiveList<Animation> animations;
    // Kept between steps, so that a step allocates nothing.
    std::vector<std::shared_ptr<AnimationState>> stepping;
    std::vector<AnimationEvent> passed;
};

Animation::Settings Animation::Settings::Read(const Json& json) {
    Settings settings;
    json.Read("clips", settings.clips);
    if (json.Read("play", settings.play) && !settings.clips.Find(settings.play)) json.Fail("no such clip to play");
    return settings;
}

// Each body gets states of its own, with copies of the clips that still share the keyframes.
Animation::Animation(const Settings& settings) : defaultClip(settings.play) {
    for (const AnimationClip& clip : settings.clips.Clips()) m_states.push_back(std::make_shared<AnimationState>(clip));
}

void Animation::OnCreate() {
    System<AnimationSystem>().animations.Add(this);
    m_target = GetNode().GetComponentInChildren<Renderer>(true);
    // Only a model has bones to pose. On any other renderer the clips still set material
    // properties and fire events.
    if (auto* model = m_target.As<Model>()) model->AddPoser({this, *this});
}

void Animation::OnEnable() {
    Play();
}

void Animation::OnDisable() {
    Stop();
    // Stop alone would leave a clip of the lowest layer at full strength. Clearing the fade makes
    // a later cross-fade into it begin from nothing.
    for (const auto& state : m_showing) state->FadeTo(0, 0);
    m_showing.clear();
}

AnimationState& Animation::AddClip(AnimationClip clip, std::string_view name) {
    clip.name = name;
    AnimationState* state = GetState(clip.name);
    if (!state) return *m_states.emplace_back(std::make_shared<AnimationState>(std::move(clip)));
    // Only the clip is replaced. The clock and the fade stay, so a playing state goes on from the
    // same second.
    state->clip = std::move(clip);
    return *state;
}

void Animation::RemoveClip(std::string_view name) {
    const std::string removed(name);  // `name` may belong to the clip itself
    // This also takes the name out of the queue, which StartQueued needs: it looks up the state of
    // a queued name without a check for null.
    Stop(removed);
    std::erase_if(m_showing, Named(removed));
    std::erase_if(m_states, Named(removed));
}

AnimationState* Animation::GetState(std::string_view name) const {
    const auto found = std::ranges::find_if(m_states, Named(name));
    return found != m_states.end() ? found->get() : nullptr;
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
    AnimationState* state = GetState(name);
    if (state && !state->m_playing) Start(*state, fadeLength);
    return state != nullptr;
}

bool Animation::CrossFadeQueued(std::string_view name, float fadeLength, QueueMode mode) {
    AnimationState* state = GetState(name);
    if (!state) return false;
    if (mode == QueueMode::PlayNow) {
        Start(*state, fadeLength);
    } else {
        m_queue.push_back({std::string(name), fadeLength});
    }
    return true;
}

// Makes this the one playing state of its layer. The others there stop and fade out over the same
// time, while other layers are left alone. With a fade of 0.2 seconds a new state gains 5 per
// second and a full one loses as much.
void Animation::Start(AnimationState& state, float fadeLength) {
    bool showing = false;
    for (const auto& other : m_showing) {
        showing |= other.get() == &state;
        if (other.get() == &state || other->layer != state.layer) continue;
        other->m_playing = false;
        other->FadeTo(0, fadeLength);
    }
    // With nothing to fade from, a body would first show its rest.
    state.FadeTo(1, m_showing.empty() ? 0 : fadeLength);
    state.m_time = 0;
    // The fresh mark lets events at time 0 fire, and tells Advance that a handler has started the
    // clip again.
    state.m_fresh = state.m_playing = true;
    if (showing) return;
    // Apply walks this list one layer at a time, so states of a layer must stand together, lower
    // layers first.
    const auto place = std::ranges::upper_bound(m_showing, state.layer, {}, &AnimationState::layer);
    m_showing.insert(place, *std::ranges::find_if(m_states, Named(state.clip.name)));
}

void Animation::Halt(AnimationState& state) {
    state.m_playing = false;
    // A blending clip on layer 0 or below keeps its fade, and so its last pose, until another
    // takes over. The rest let go, so that the layers below show again.
    if (state.layer > 0 || state.blendMode == AnimationBlendMode::Additive) state.FadeTo(0, kReleaseSeconds);
}

void Animation::Stop() {
    m_queue.clear();
    for (const auto& state : m_showing) Halt(*state);
}

void Animation::Stop(std::string_view name) {
    std::erase_if(m_queue, [name](const Queued& queued) { return queued.name == name; });
    if (AnimationState* state = GetState(name)) Halt(*state);
}

bool Animation::IsPlaying(std::string_view name) const {
    const auto found = std::ranges::find_if(m_showing, Named(name));
    return found != m_showing.end() && (*found)->m_playing;
}

bool Animation::IsPlaying() const {
    return std::ranges::any_of(m_showing, &AnimationState::m_playing);
}

void Animation::Step(float seconds) {
    auto& stepping = System<AnimationSystem>().stepping;
    // Event handlers may start, stop or remove clips and so change m_showing. The playing states
    // are therefore copied out first, and the shared pointers keep them alive until all have moved
    // on.
    for (const auto& state : m_showing) {
        state->m_fade = Clamp01(state->m_fade + state->m_fadePerSecond * seconds);
        if (state->m_playing) stepping.push_back(state);
    }
    std::erase_if(m_showing, [](const auto& state) { return !state->m_playing && state->m_fade <= 0; });
    for (const auto& state : stepping) {
        // Asked again, because a handler of an earlier state may have stopped this one.
        if (state->m_playing) Advance(*state, seconds);
    }
    stepping.clear();
    StartQueued();
    ApplyProperties();
}

void Animation::Advance(AnimationState& state, float seconds) {
    auto& passed = System<AnimationSystem>().passed;
    passed.clear();
    const bool goesOn = state.Advance(seconds, passed);
    // The state's own Advance clears the fresh mark, so finding it set here means that a handler
    // has started the clip again. The remaining events belong to the old run, and the Halt below
    // must not stop the new one.
    const auto interrupted = [&] { return !state.m_playing || state.m_fresh; };
    for (const AnimationEvent& event : passed) {
        onEvent.Emit(event);
        if (interrupted()) return;
    }
    if (!goesOn) Halt(state);
}

void Animation::StartQueued() {
    if (m_queue.empty()) return;
    AnimationState& next = *GetState(m_queue.front().name);
    const auto isUnderWay = [&](const auto& state) {
        // Looping clips do not hold up the queue. Nor does a ClampForever clip that has reached
        // its end, although it still counts as playing.
        return state->m_playing && state->layer == next.layer && !state->Loops() && state->NormalizedTime() < 1;
    };
    if (std::ranges::any_of(m_showing, isUnderWay)) return;
    Start(next, m_queue.front().fadeLength);
    m_queue.erase(m_queue.begin());
}

void Animation::ApplyProperties() const {
    if (!m_target) return;
    for (const auto& state : m_showing) {
        // A clip that is fading out no longer sets colours, but one that holds its last pose does.
        // Colours are not mixed by fade: the last state in the list to set a property wins.
        if (!state->m_playing && state->m_fadePerSecond < 0) continue;
        for (const auto& [property, curve] : state->clip.PropertyTracks()) {
            m_target->material.SetColor(property, curve.At(state->ClipTime()));
        }
    }
}

void Animation::Apply(const Skeleton& skeleton, Pose& pose) const {
    for (auto next = m_showing.begin(); next != m_showing.end();) {
        // The clips of one layer share out what they cover of the layers below.
        const Pose below = pose;
        for (const int layer = (*next)->layer; next != m_showing.end() && (*next)->layer == layer; ++next) {
            const AnimationState& state = **next;
            const float share = state.m_fade * std::min(state.weight, 1.0F), time = state.ClipTime();
            const bool blends = state.blendMode == AnimationBlendMode::Blend;
            for (const auto& [boneName, channel, curve] : state.clip.BoneTracks()) {
                const auto bone = skeleton.Find(boneName);
                if (!bone) continue;
                const auto index = static_cast<int>(channel);
                // A spin that fades out unwinds the short way.
                const float value =
                    IsAngle(channel) && !state.m_playing ? std::remainder(curve.At(time), 360.0F) : curve.At(time);
                // Each clip moves the channel from the value below towards its own. With 10 below
                // and two clips at 30 and 50 with shares 0.25 and 0.75, this adds 5 and 30 and
                // gives 45. Measuring from the copy, not from the changing pose, makes the order
                // within a layer irrelevant. An additive clip adds its share of the value itself.
                pose[*bone][index] += share * (value - (blends ? below[*bone][index] : 0));
            }
        }
    }
}

}  // namespace Engine
