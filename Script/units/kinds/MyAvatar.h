#pragma once

#include "Script/units/Unit.h"

namespace VOzizevode {

/// The unit that the player steers. It has no AI: it walks with the stick, and attacks by itself whenever it stands
/// with a target in range.
class MyAvatar final : public Unit {
public:
    /// May be called again, to give it another body.
    bool Initialize(Node* parent, int idx, eTeamType teamType, int level, int upgradeLevel) override;
    bool IsAvatar() const override { return true; }
    void OnFixedUpdate() override;

    /// While it cannot move, it only remembers the stick for when it can.
    void OnInputMove(float hori, float vert);
    void OnInputRotation(float hori, float vert) { SetKeyInputRot(hori, vert); }
    void SetKeyInputMove(float hori, float vert);
    void SetKeyInputRot(float hori, float vert);
    void SetKeyInput(float hori, float vert, float rHori, float rVert);

    bool CanAttack() const { return CanDamage() && !IsMove() && !IsSummon() && !IsStun(); }
    /// Stands up again in its own form, with all its health.
    void Revival();
    /// Shows a ring on the ground round its present body.
    void AttackRangeEffSetting();

private:
    std::string_view BodyLayer() const override;
    bool HasHitReaction() const override { return true; }
    void ReactToHit(const DamageInfo& damage) override;
    void UpdateInput();
    bool AutoAttackProcess();

    Ref<Node> attackRangeEff;  ///< Throws the ring straight down, like a lamp.
};

}  // namespace VOzizevode
