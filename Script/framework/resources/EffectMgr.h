#pragma once

#include <functional>
#include <string_view>

#include "Script/framework/Singleton.h"

namespace VOzizevode {

/// How an effect's life is measured. A LOOP effect is never released by itself; with NONE, a looping particle system
/// counts as lasting 999 s; with ONESHOT, as one round.
enum class EffectLoopType { NONE, LOOP, ONESHOT };

/// Where an effect's particles lie among other transparent drawing.
enum class EFFECT_RENDERQUEUETYPE { DEFAULT = 3000, TOP = 3005, BOTTOM = 2999 };

/// Shows the effects under "Prefabs/Effect/" and returns them to their pools. A name that is empty, "0" or unknown
/// shows nothing. Whoever asks for an effect that is not released by itself must call `Release`.
class EffectMgr final : public JMonoSingleton<EffectMgr>, public ICommonMgr {
public:
    using Callback = std::function<void()>;
    /// As a life time: as long as the effect's particles and animation last.
    static constexpr float kMeasured = -1;

    bool Initialize(Node* refParent) override;
    void Terminate() override;

    /// At a point of the world. `_ed` runs after the effect has been released by itself, and never otherwise.
    void LoadEffect(std::string_view effectName, Vec3 effectPos, bool autoRelease = true, float lifeTime = kMeasured,
                    EffectLoopType _loopType = EffectLoopType::ONESHOT, Callback _ed = {});
    void LoadEffect(EFFECT_RENDERQUEUETYPE _type, std::string_view effectName, Vec3 effectPos, bool autoRelease = true,
                    float lifeTime = kMeasured, EffectLoopType _loopType = EffectLoopType::ONESHOT, Callback _ed = {});

    /// At the origin of `effectParent`, moving with it. Returns the effect, or null.
    Node* LoadEffect(std::string_view effectName, Node* effectParent, bool autoRelease, float lifeTime,
                     EffectLoopType _loopType);
    Node* LoadEffect(EFFECT_RENDERQUEUETYPE _type, std::string_view effectName, Node* effectParent, bool autoRelease,
                     float lifeTime, EffectLoopType _loopType);

    /// Null, or an effect that is destroyed or released already, is ignored.
    void Release(Node* obj);
    static void SetParticleRenderQueue(Node* _obj, EFFECT_RENDERQUEUETYPE _type);

private:
    /// Marks one use of an effect that is released by itself. If its owner releases it early, the lease ends, and the
    /// timer does not take the effect from its next user.
    class Lease final : public Component {};

    static Node* Spawn(std::string_view effectName, Node* parent);
    Node* SpawnAt(std::string_view effectName, Vec3 position);
    void Play(Node* effect, bool autoRelease, float lifeTime, EffectLoopType loopType, Callback callback);
    Routine AutoRelease(Ref<Lease> lease, float seconds, Callback _ed);
};

}  // namespace VOzizevode
