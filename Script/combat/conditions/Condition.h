// A status effect: a timed state that a hit puts on a unit, with its stat changes, tint, particles and sound. The unit
// owns its effects, at most one of each kind, and ticks them.
#pragma once

#include <string>
#include <vector>

#include "Script/combat/HeldSound.h"
#include "Script/combat/skills/Skill_Attribute.h"
#include "Script/framework/Prelude.h"

namespace Engine {
class Node;
}

namespace VOzizevode {

class Unit;

class Condition {
public:
    virtual ~Condition() = default;

    /// Rolls the row's chance and, when the effect takes hold, activates it. After false, nothing has changed.
    virtual bool Initialize(int unitId, int conditionId);
    /// False once the effect has ended.
    virtual bool Update();
    virtual bool Activate();
    /// Ends the effect and undoes all that it did.
    virtual bool Deactivate();
    /// Starts the life time again, without a roll.
    void ResetLifeTime();

    bool GetAlive() const { return isAlive; }
    void SetAlive(bool alive) { isAlive = alive; }

protected:
    Unit* Carrier() const;

    int unitID = 0;
    int conditionID = 0;
    float startTime = 0;      ///< Seconds since the effect began or was refreshed.
    float startTickTime = 0;  ///< When the last tick was due, on the same clock.
    float tickTime = 0;

private:
    void ApplyStatus(Unit& unit) const;
    void ReleaseStatus(Unit& unit) const;
    void ChangeStats(Unit& unit, bool add) const;

    float duration = 0;
    bool pause = true;
    bool isAlive = false;
    std::string maskName;
    std::string fxName;
    Ref<Node> fxObj;
    int m_soundID = 0;
    HeldSound m_sound;
    std::vector<Skill_Attribute> dic_Attribute;
};

}  // namespace VOzizevode
