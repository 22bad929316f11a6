#pragma once

#include <span>
#include <string>
#include <vector>

#include "Script/tables/rows/TableEnums.h"
#include "Script/units/entity/EntityTypes.h"
#include "Script/units/stats/Avatar_Ability.h"
#include "Script/units/stats/UnitStatusController.h"

namespace VOzizevode {

struct Skill_Attribute;
struct UnitBaseTable;
struct UnitGradeTable;
struct UnitLevelUpTable;

/// What a unit is and how strong it is: its properties from the tables, and its stats. During a battle only skills,
/// status effects and the avatar's abilities change them, through `SetSkillAttribute` and `SetSkillStatus`.
class UnitInfo final {
public:
    UnitStatusController status;

    /// The avatar's two sticks.
    float hori = 0;
    float vert = 0;
    float rotHori = 0;
    float rotVert = 0;

    int Lv = 0;
    int IngameGrade = 0;  ///< The level-ups that it has had within the run.
    std::string NICKNAME;
    VOzizevode::CHARACTER_TYPE CHARACTER_TYPE{};
    eMoveType MoveType{};
    eAttackType ATK_TYPE{};
    eAttackableType ATTACKABLE_TYPE{};
    eAttackOption ATK_OPTION_TYPE{};
    int PROJECTILETYPE = 0;  ///< The ObjectActorTable id of what its attack fires.
    bool KNOCKBACKABLE = false;
    bool STUNABLE = false;
    bool MOVEABLE = false;
    std::vector<int> lst_skillID;     ///< SkillTable ids by slot; 0 for an empty one.
    float m_fAutoTerminatorTime = 0;  ///< Its life time in seconds, or `UnitGradeTable::kNoLifeTime`.
    int SUMMON_SERVANT_IDX = 0;       ///< The unit that it is summoning.

    /// Fills everything from the tables. False, with an error line and nothing changed, when a row that it needs is
    /// missing. A level beyond the unit's last counts as the last.
    bool InitUnitInfo(int unitID, int level, int ingameLevelGrade, eTeamType teamType, bool isAvata);

    /// Puts one attribute of a skill or status effect on the stats, or takes it off. `id` names the source.
    void SetSkillAttribute(const Skill_Attribute& attribute, eStatusType statusAttr, bool add, int id);
    /// The same for the effects of one of the avatar's abilities.
    void SetSkillStatus(std::span<const Avatar_Ability> info, bool add, int id);

    /// Up to the maximum.
    void Heal(int amount);

    UnitStatusController& GetStatus() { return status; }
    const UnitStatusController& GetStatus() const { return status; }
    bool IsShield() const { return status.GetSumCurStat_Int(eStatAttr::SHILED_HP) > 0; }
    /// -1 for a slot that is empty or does not exist.
    int GetSkillID(int index) const;

    /// The row of a kind of unit at an in-run grade; higher grades use its last. Null when there is none.
    static const UnitGradeTable* GradeRow(const UnitBaseTable& base, int ingameLevelGrade);

private:
    void SetProperties(const UnitBaseTable& base, const UnitLevelUpTable& level);
    void SetBaseStats(const UnitBaseTable& base, const UnitLevelUpTable& level);
    void AddAccountAbilities();
    void AddAccountReserves();
    void AddGrade(const UnitGradeTable& grade);

    void AddHealth(int amount);
    void SetShield(int amount);
    void SetAbility(const Avatar_Ability& ability, bool add, int id);
};

}  // namespace VOzizevode
