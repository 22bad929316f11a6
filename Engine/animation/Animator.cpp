/*
 * Plays one state at a time through an Animation that it adds to its own node. Update follows the
 * "next" table when the current clip has ended, and CrossFade changes state on request. Settings
 * must hold at least one clip, as the first is the state it starts in.
 */
#include "Engine/animation/Animator.h"

#include "Engine/animation/Animation.h"
#include "Engine/core/Json.h"
#include "Engine/scene/Node.h"

namespace Engine {

Animator::Settings Animator::Settings::Read(const Json& json) {
    Settings settings;
    settings.clips = json["clips"].As<ClipSet>();
    if (settings.clips.Clips().empty()) json.Fail("an animator needs a clip");
    if (const auto next = json.Find("next")) {
        for (const auto& [from, to] : next->Members()) {
            settings.next[from] = to.As<std::string>();
            if (!settings.clips.Find(from) || !settings.clips.Find(settings.next[from])) to.Fail("no such state");
        }
    }
    return settings;
}

void Animator::OnCreate() {
    // The default clip is empty so that the player starts nothing by itself; OnEnable does that.
    m_player = GetNode().AddComponent<Animation>(Animation::Settings{m_settings.clips, ""});
    m_state = m_settings.clips.Clips().front().name;
}

void Animator::OnEnable() {
    CrossFade(m_settings.clips.Clips().front().name, 0);
}

void Animator::OnDisable() {
    if (m_player) m_player->Stop();
}

void Animator::OnRemove() {
    Destroy(m_player);
}

Animator::StateInfo Animator::CurrentState(int layer) const {
    if (layer != 0) return {};
    const AnimationState& state = *m_player->GetState(m_state);
    return {m_state, state.clip.Length(), state.NormalizedTime(), state.Loops()};
}

bool Animator::CrossFade(std::string_view state, float fadeLength) {
    if (!m_player->CrossFadeQueued(state, fadeLength, QueueMode::PlayNow)) return false;
    // Changed only after the player has found the clip, so m_state keeps naming a state that can
    // be looked up without a check.
    m_state = state;
    return true;
}

void Animator::Update() {
    const auto next = m_settings.next.find(m_state);
    // A looping state never ends, so its entry in the table is not followed. A state may lead to
    // itself, since PlayNow starts a clip over.
    if (next != m_settings.next.end() && !m_player->IsPlaying(m_state)) CrossFade(next->second, 0);
    // Comes after the change of state, so that a new state has the right speed before its first
    // step.
    m_player->GetState(m_state)->speed = speed;
}

}  // namespace Engine
