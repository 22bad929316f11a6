#pragma once

#include <map>

#include "Script/units/ai/AIProc.h"

namespace VOzizevode {

class Star_Boss;
struct UnitData;

/// The AI of a boss, which never walks after its target. It summons if it can pay, else casts if it has not done so
/// just now, else attacks.
class AIProc_Boss final : public AIProc {
public:
    explicit AIProc_Boss(Star_Boss& boss);

    /// Whether it would attack or cast now.
    bool UsingAction();
    bool CheckGlobalCoolTime() const;

private:
    Behavior GetNextBehavior_Idle() override { return GetNextBehavior(); }
    void UpdateIdle() override;
    void UpdateRandomMove() override;
    void UpdateSummon() override;

    Behavior GetNextBehavior();
    const UnitData* SelectSummonStar() const;
    /// Pays for the summon, if its cool time is over and the mana is there.
    bool CheckSummon(const UnitData& candidate);
    void StartGlobalCoolTime(float seconds);

    Star_Boss& m_boss;
    int m_summonedId = 0;
    /// When each unit of the deck was last summoned.
    std::map<int, float> dic_summonCoolTime;
    float bossGlobalCoolTime = 0;  ///< The seconds until the next skill,
    float globalCoolTime = 0;      ///< counted from this moment.
    float delayMoveTime = 0;
};

}  // namespace VOzizevode
