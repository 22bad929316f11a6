/*
 * Spawns an effect through `ResourceMgr`, places it, plays its particles and, if asked, starts a
 * timer that gives it back. The `LoadEffect` overloads differ in placement and render queue but
 * share `Spawn` and `Play`. Each timed use carries its own `Lease` component, which links the
 * timer to that use and not merely to the node, since pooled nodes are used again.
 */
#include "Script/framework/resources/EffectMgr.h"

#include "Engine/animation/Animator.h"
#include "Engine/particles/ParticleSystem.h"
#include "Script/framework/resources/ResourceMgr.h"

namespace VOzizevode {
namespace {

constexpr float kEndless = 999;
constexpr float kWithoutParticles = 2;
/// An animated effect stays this much longer than its clip.
constexpr float kAfterClip = 1;

float GetParticleSystemDuration(const Node& particle, EffectLoopType _loopType) {
    float longest = 0;
    for (const ParticleSystem* system : particle.GetComponentsInChildren<ParticleSystem>()) {
        // One looping system decides the result for the whole effect. `LOOP` does not get this
        // far, because `Play` returns before measuring.
        if (_loopType == EffectLoopType::NONE && system->Loops()) return kEndless;
        longest = std::max(longest, system->Duration() + system->StartDelay());
    }
    // Zero means that there are no particle systems or that none has any length.
    return longest == 0 ? kWithoutParticles : longest;
}

float MeasureLifeTime(const Node& effect, EffectLoopType loopType) {
    const float particles = GetParticleSystemDuration(effect, loopType);
    const auto* animator = effect.GetComponent<Animator>();
    const float clip = animator ? animator->CurrentState().length : 0;
    // The extra second applies only when the clip outlasts the particles: a clip of 2 s with
    // particles of 1.5 s gives 3 s, but with particles of 2.5 s it gives 2.5 s.
    return clip > particles ? clip + kAfterClip : particles;
}

void ParticlePlay(const Node& effectObj) {
    for (ParticleSystem* system : effectObj.GetComponentsInChildren<ParticleSystem>()) system->Play();
}

}  // namespace

bool EffectMgr::Initialize(Node* refParent) {
    return Validate(refParent);
}

void EffectMgr::Terminate() {
    // Qualified because `Release(Node*)` in this class hides the base's function of that name.
    MonoSingletonBase::Release();
}

void EffectMgr::LoadEffect(std::string_view effectName, Vec3 effectPos, bool autoRelease, float lifeTime,
                           EffectLoopType _loopType, Callback _ed) {
    if (Node* effect = SpawnAt(effectName, effectPos)) Play(effect, autoRelease, lifeTime, _loopType, std::move(_ed));
}

void EffectMgr::LoadEffect(EFFECT_RENDERQUEUETYPE _type, std::string_view effectName, Vec3 effectPos, bool autoRelease,
                           float lifeTime, EffectLoopType _loopType, Callback _ed) {
    Node* effect = SpawnAt(effectName, effectPos);
    if (!effect) return;
    SetParticleRenderQueue(effect, _type);
    Play(effect, autoRelease, lifeTime, _loopType, std::move(_ed));
}

Node* EffectMgr::LoadEffect(std::string_view effectName, Node* effectParent, bool autoRelease, float lifeTime,
                            EffectLoopType _loopType) {
    Node* effect = Spawn(effectName, effectParent);
    if (!effect) return nullptr;
    // Set after parenting, so the effect sits at the parent's origin whatever position it had
    // before.
    effect->SetLocalPosition(kZero);
    Play(effect, autoRelease, lifeTime, _loopType, {});
    return effect;
}

Node* EffectMgr::LoadEffect(EFFECT_RENDERQUEUETYPE _type, std::string_view effectName, Node* effectParent,
                            bool autoRelease, float lifeTime, EffectLoopType _loopType) {
    Node* effect = LoadEffect(effectName, effectParent, autoRelease, lifeTime, _loopType);
    // The effect may be null here; the setter ignores that.
    SetParticleRenderQueue(effect, _type);
    return effect;
}

Node* EffectMgr::Spawn(std::string_view effectName, Node* parent) {
    if (effectName.empty() || effectName == "0") return nullptr;
    Node* effect = ResourceMgr::Instance().SpawnGameObject(std::string("Prefabs/Effect/").append(effectName));
    if (effect) effect->SetParent(parent);
    return effect && effect->IsAlive() ? effect : nullptr;
}

Node* EffectMgr::SpawnAt(std::string_view effectName, Vec3 position) {
    Node* effect = Spawn(effectName, &GetNode());
    if (effect) effect->SetPosition(position);
    return effect;
}

void EffectMgr::Play(Node* effect, bool autoRelease, float lifeTime, EffectLoopType loopType, Callback callback) {
    ParticlePlay(*effect);
    // Particles are already playing at this point, so effects without a timer are shown too. Their
    // owner has to release them.
    if (!autoRelease || loopType == EffectLoopType::LOOP) return;
    const float seconds = lifeTime == kMeasured ? MeasureLifeTime(*effect, loopType) : lifeTime;
    StartRoutine(AutoRelease(effect->AddComponent<Lease>(), seconds, std::move(callback)));
}

Routine EffectMgr::AutoRelease(Ref<Lease> lease, float seconds, Callback _ed) {
    co_await Seconds(seconds);
    // If a 3 s effect is released by its owner after 1 s and handed out again at 2 s, the timer
    // finds its lease gone at 3 s and leaves the new use alone.
    if (lease) Release(&lease->GetNode());
    if (_ed) _ed();
}

void EffectMgr::Release(Node* obj) {
    if (!obj || !obj->IsAlive()) return;
    // The lease belongs to this use, so it must not go into the pool with the node.
    Destroy(obj->GetComponent<Lease>());
    ResourceMgr::Instance().DestroyGameObject(obj);
}

void EffectMgr::SetParticleRenderQueue(Node* _obj, EFFECT_RENDERQUEUETYPE _type) {
    if (!_obj) return;
    for (auto* system : _obj->GetComponentsInChildren<ParticleSystem>()) {
        system->material.renderQueue = static_cast<int>(_type);
    }
}

}  // namespace VOzizevode
