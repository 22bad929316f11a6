// How a unit brings others onto the field: by a recall, or by a skill.

#include "Engine/core/Log.h"
#include "Engine/core/System.h"
#include "Engine/physics/CollisionWorld.h"
#include "Script/combat/options/AttackOption_Summon.h"
#include "Script/combat/skills/Skill.h"
#include "Script/framework/resources/EffectMgr.h"
#include "Script/framework/resources/NamedAssets.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/stage/InGameMgr.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/ChapterTables.h"
#include "Script/tables/rows/UnitTables.h"
#include "Script/units/FieldLayers.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/kinds/Star_Boss.h"

namespace VOzizevode {
namespace {

/// A recall looks this far for the boundary, and lands its unit this far before it.
constexpr float kBoundaryProbe = 2;
// Recalled units keep this much distance, and those of a summoning skill the smaller one below.
constexpr float kBoundaryMargin = 1.5F;
constexpr float kServantMargin = 0.4F;

/// Where the units of a summoning skill stand, from their summoner.
constexpr std::array<Vec3, Unit::kSummonPoints> kServantPlaces{
    {{0, 0, 0}, {0.7F, 0, -0.7F}, {-0.7F, 0, -0.7F}, {1.4F, 0, -1.4F}, {-1.4F, 0, -1.4F}}};

Vec3 OnFloor(Vec3 point) {
    return {point.x, 0, point.z};
}

/// The point `margin` before the boundary on the way from `from` towards `to`, if the boundary is within `reach`.
std::optional<Vec3> BeforeBoundary(Vec3 from, Vec3 to, float reach, float margin) {
    // The ray runs slightly above the floor instead of along it. `OnFloor` takes the lift out of
    // the result again.
    constexpr Vec3 kOffTheFloor(0, 0.1F, 0);
    const Vec3 direction = Normalized(OnFloor(to - from));
    // Only the outline layer is asked, so units and obstacles on the way do not count as a
    // boundary.
    const auto hit = System<CollisionWorld>().Raycast({OnFloor(from) + kOffTheFloor, direction}, reach,
                                                      MaskOf({FieldLayer::kOutLine}));
    if (!hit) return std::nullopt;
    // The margin is measured back along the ray: a boundary 1.8 away with a margin of 1.5 gives a
    // point 0.3 from `from`. A hit closer than the margin gives a point behind it.
    return OnFloor(hit->point - direction * margin);
}

int ClampedCount(int count, int least, int unitId) {
    // The upper limit keeps `first(count)` inside the five places that both callers have. A count
    // of 7 becomes 5, with a warning.
    const int clamped = std::clamp(count, least, Unit::kSummonPoints);
    if (clamped != count) Log::Warning("Summon count {} of unit {} is out of range", count, unitId);
    return clamped;
}

// The blast uses the stats of the unit passed in, so that unit must already have been initialized.
void Blast(const Unit& unit) {
    const auto record = std::make_shared<BattleInfo>();
    record->attackerID = unit.ID();
    record->atk = unit.Stat(eStatAttr::SUMMON_ATTACK_POWER);
    record->attackOptionRange = unit.Stat(eStatAttr::SUMMON_ATTACK_RANGE);
    record->attackOptionDistance = unit.Stat(eStatAttr::SUMMON_ATTACK_DISTANCE);
    AttackOption_Summon().Run(record);
}

}  // namespace

std::array<Vec3, Unit::kSummonPoints> Unit::GetSummonPos() const {
    const Vec3 forward = Forward();
    const auto point = [&](float x, float z) { return GetPosition() + Vec3(x * forward.x, 0, z * forward.z); };
    return {point(1.5F, 1.5F), point(2, 1), point(-2, 1), point(2.5F, 0.5F), point(-2.5F, 0.5F)};
}

Vec3 Unit::UpdateSummonPos(Vec3 pos) const {
    // The probe is always 2 long, whatever the distance to `pos`. A boundary a little beyond the
    // wanted point therefore still pulls the unit back.
    const std::optional<Vec3> inside = BeforeBoundary(GetPosition(), pos, kBoundaryProbe, kBoundaryMargin);
    if (inside) Log::Warning("Change Target Point -> Hit Point");
    return inside.value_or(OnFloor(pos));
}

// Looks for the card in the deck of whoever recalls: the stage's deck for the avatar, its own for
// a `Star_Boss`. Any other summoner has no card here and gets 1, as does a unit whose row or grade
// is not found.
int Unit::RecallCount(int unitId) const {
    const auto* boss = dynamic_cast<const Star_Boss*>(this);
    const UnitData* card = IsAvatar() ? InGameMgr::Instance().GetDeckData_ID(unitId)
                           : boss     ? boss->GetDeckData_ID(unitId)
                                      : nullptr;
    const UnitBaseTable* row = JTableHelper::GetUnitBaseTable(unitId);
    const UnitGradeTable* grade = row && card ? UnitInfo::GradeRow(*row, card->InGameUpgradeLevel) : nullptr;
    // The lower limit of 1 matters to `FinishRecall`, which uses the last star after its loop and
    // so needs the loop to run at least once.
    return grade ? ClampedCount(grade->m_nSummonCount, 1, unitId) : 1;
}

void Unit::FinishRecall() {
    const int unitId = m_unitInfo.SUMMON_SERVANT_IDX;
    const UnitData* card = InGameMgr::Instance().GetDeckData_ID(unitId);
    const std::array points = GetSummonPos();
    Star* star = nullptr;
    for (const Vec3& point : std::span(points).first(RecallCount(unitId))) {
        star = PlayerMgr::Instance().AddStar();
        // Stops at the first unit that cannot be set up. Those that landed before it stay on the
        // field, but there is no blast.
        if (!SetUpServant(star, unitId, card, UpdateSummonPos(point))) return;
        // Has to follow the setup, because `Initialize` ends with the unit idling and would
        // replace the appearance.
        star->SetGlobalActionID(ActionID::ACTION_APPEAR);
        Node* effect = EffectMgr::Instance().LoadEffect(Fx::kSummon, star->Root(), true, EffectMgr::kMeasured,
                                                        EffectLoopType::NONE);
        if (effect) effect->SetRotation(Euler({-90, 0, 0}));
    }
    // One blast for the whole recall, with the stats and the id of the last unit that landed.
    Blast(*star);
}

bool Unit::OnSummon(const Skill& skill) {
    const int unitId = skill.GetSkillAttribute_Int(SKILL_ATTRIBUTE::UNIT_BASE_ID);
    // Here 0 is allowed, unlike in a recall: nothing is summoned and the result is still true.
    const int count = ClampedCount(skill.GetSkillAttribute_Int(SKILL_ATTRIBUTE::COUNT), 0, unitId);
    // A summoner that is no card of the deck, such as a nexus, passes on its own levels.
    UnitData ownLevels;
    ownLevels.level = m_unitInfo.Lv;
    ownLevels.InGameUpgradeLevel = m_unitInfo.IngameGrade;
    // This is the summoner's card and not that of `unitId`, so servants inherit the levels of the
    // unit that calls them.
    const UnitData* card = InGameMgr::Instance().GetDeckData_ID(TableID());

    for (const Vec3& offset : std::span(kServantPlaces).first(count)) {
        const Vec3 wanted = OnFloor(GetPosition()) + offset;
        // The margin is added to the reach so that a boundary just behind the place counts too.
        // The offset (0.7, 0, -0.7) is 0.99 long, so the ray reaches 1.39; a boundary at 1.2 moves
        // the servant in to 0.8. Without the addition it would go unnoticed and leave only 0.21
        // between them.
        const Vec3 place = BeforeBoundary(GetPosition(), wanted, glm::length(offset) + kServantMargin, kServantMargin)
                               .value_or(wanted);
        Star* star = PlayerMgr::Instance().AddStar(unitId);
        // Servants set up earlier in the loop remain when a later one fails.
        if (!SetUpServant(star, unitId, card ? card : &ownLevels, place)) return false;
        star->PlaySound(eUnitSoundType::APPEAR);
    }
    return true;
}

/// The player's servants take their levels from `card`, the enemy's from the stage.
bool Unit::SetUpServant(Star* servant, int unitId, const UnitData* card, Vec3 position) const {
    if (!servant) return false;
    PlayerMgr& players = PlayerMgr::Instance();
    const bool isPlayers = TeamType() == eTeamType::PLAYER;
    const WaveTable* wave = InGameMgr::Instance().CurrentWave();
    // Each side needs only its own source of levels: a player's unit may lack a stage, and an
    // enemy's a card.
    if (isPlayers ? !card : !wave) {
        Log::Warning("Unit {} is not summoned: it has no {}", unitId, isPlayers ? "card in the deck" : "stage");
        // `AddStar` has already made the unit, so it must be given back here. The failure of
        // `Initialize` below needs no such call, because `Initialize` discards the unit itself.
        players.Discard(*servant);
        return false;
    }
    const int level = isPlayers ? card->level : wave->m_nUnitLevel;
    const int grade = isPlayers ? card->InGameUpgradeLevel : 0;
    if (!servant->Initialize(players.RootTransform(), unitId, TeamType(), level, grade)) return false;
    // The position can be set only now, since the body is built by `Initialize`.
    servant->SetPosition(position);
    servant->SetRotation(GetRotation());
    // Announced and counted last, so a servant that failed never gets a health bar.
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::UI_UNIT_HP_INFO_ADD, Ref<Unit>(servant));
    InGameMgr::Instance().CalcEnemyCount();
    return true;
}

}  // namespace VOzizevode
