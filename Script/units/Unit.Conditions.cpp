// The status effects on a unit.

#include "Script/units/Unit.h"
#include "Script/combat/conditions/Condition_DotFire.h"
#include "Script/combat/conditions/Condition_Shock.h"
#include "Script/combat/conditions/Condition_Slow.h"
#include "Script/combat/conditions/Condition_Stun.h"
#include "Script/tables/TableIds.h"

namespace VOzizevode {
namespace {

// Keeps the status effects on a unit in `dicCondition`, with one entry at most for each id.
// `ApplyCondition` restarts the time of an effect that is already there, or else has
// `MakeCondition` build one; that gives null for an unknown id, and for stun and shock on a unit
// that cannot be stunned. `UpdateCondition` steps the effects and drops those that have run out,
// while `ReleaseCondition` ends one early.
std::shared_ptr<Condition> MakeCondition(int id, bool stunable) {
    switch (static_cast<CONDITION_ATTRIBUTE>(id)) {
        case CONDITION_ATTRIBUTE::STUN: return stunable ? std::make_shared<Condition_Stun>() : nullptr;
        case CONDITION_ATTRIBUTE::SLOW: return std::make_shared<Condition_Slow>();
        case CONDITION_ATTRIBUTE::DOT_FIRE: return std::make_shared<Condition_DotFire>();
        case CONDITION_ATTRIBUTE::SHOCK: return stunable ? std::make_shared<Condition_Shock>() : nullptr;
    }
    return nullptr;
}

}  // namespace

void Unit::ApplyCondition(int id) {
    if (IsDead() || m_bInvincibility) return;
    const auto active = std::ranges::find(dicCondition, id, &ActiveCondition::id);
    if (active != dicCondition.end()) return active->condition->ResetLifeTime();
    const std::shared_ptr<Condition> condition = MakeCondition(id, m_unitInfo.STUNABLE);
    // Entered only once it is initialised, so a failed effect leaves no trace.
    if (condition && condition->Initialize(ID(), id)) dicCondition.push_back({id, condition});
}

void Unit::ReleaseCondition(int id) {
    const auto active = std::ranges::find(dicCondition, id, &ActiveCondition::id);
    if (active == dicCondition.end()) return;
    // This copy keeps the effect alive after its entry is erased. Erasing first means that
    // `HasCondition` already says no while `Deactivate` runs.
    const std::shared_ptr<Condition> condition = active->condition;
    dicCondition.erase(active);
    condition->Deactivate();
}

void Unit::UpdateCondition() {
    // Goes by index, with the size read anew and the pointer copied, so an effect may add or
    // remove entries during its own `Update`. Finished ones are erased after the loop.
    for (std::size_t i = 0; i < dicCondition.size(); ++i) {
        const std::shared_ptr<Condition> condition = dicCondition[i].condition;
        if (condition->GetAlive()) condition->Update();
    }
    std::erase_if(dicCondition, [](const ActiveCondition& active) { return !active.condition->GetAlive(); });
}

void Unit::ClearCondition() {
    while (!dicCondition.empty()) ReleaseCondition(dicCondition.front().id);
}

bool Unit::HasCondition(int id) const {
    return std::ranges::count(dicCondition, id, &ActiveCondition::id) > 0;
}

}  // namespace VOzizevode
