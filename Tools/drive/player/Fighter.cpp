#include "Tools/drive/player/Fighter.h"

#include "Engine/core/Time.h"
#include "Script/stage/InGameMgr.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/kinds/MyAvatar.h"
#include "Tools/drive/player/Hands.h"

namespace Drive {

using namespace VOzizevode;

namespace {

constexpr float kTooClose = 1.0F;
constexpr float kRetreatSeconds = 0.7F;
constexpr float kStandSeconds = 1.2F;
/// With less reach than this the avatar is a melee fighter, and holds its ground.
constexpr float kLeastKitingRange = 3;
/// Beyond this the edge of the field starts to count as a threat.
constexpr Vec2 kOpenField{2.5F, 8};

Vec2 OnGround(const Unit& unit) {
    const Vec3 position = unit.GetPosition();
    return {position.x, position.z};
}

const Unit* FindEventFigure() {
    for (const Unit* unit : PlayerMgr::Instance().GetPlayerList()) {
        if (unit && unit->IsNpc()) return unit;
    }
    return nullptr;
}

/// Away from the foes that come to fight at arm's length; zero when none is near.
Vec2 WayOut(const Unit& avatar) {
    Vec2 away(0);
    for (const Unit* foe : PlayerMgr::Instance().GetPositionAroundUnitList(eTeamType::PLAYER, avatar, kTooClose)) {
        if (foe->GetTargetActor() != &avatar || foe->GetUnitInfo().ATK_TYPE != eAttackType::SHORT_ATTACK) continue;
        away += Normalized(OnGround(avatar) - OnGround(*foe));
    }
    if (away == Vec2(0)) return away;
    const Vec2 here = OnGround(avatar);
    return Normalized(away) - (here - glm::clamp(here, -kOpenField, kOpenField));
}

}  // namespace

void Fighter::Act() {
    m_hands.Steer(ChooseWay());
    if (InGameMgr::Instance().IsPlay()) Summon();
}

Vec2 Fighter::ChooseWay() {
    const Unit* avatar = PlayerMgr::Instance().Avatar();
    if (!avatar || !avatar->IsValid() || avatar->IsDead()) return Vec2(0);
    if (const Unit* figure = FindEventFigure(); figure && InGameMgr::Instance().IsEvent) {
        return OnGround(*figure) - OnGround(*avatar);
    }
    const Unit* foe = InGameMgr::Instance().IsPlay() ? PlayerMgr::Instance().FindTargetObject(*avatar) : nullptr;
    if (!foe) return Vec2(0);

    const float range = avatar->Stat(eStatAttr::RANGE);
    const float now = Time::Now();
    const Vec2 wayOut = range < kLeastKitingRange ? Vec2(0) : WayOut(*avatar);
    if (wayOut != Vec2(0) && now >= m_standUntil) {
        m_retreatUntil = now + kRetreatSeconds;
        m_standUntil = m_retreatUntil + kStandSeconds;
    }
    if (now < m_retreatUntil) return wayOut;
    return PlayerMgr::GetDistance(*avatar, *foe) < range ? Vec2(0) : OnGround(*foe) - OnGround(*avatar);
}

void Fighter::Summon() {
    InGameMgr& run = InGameMgr::Instance();
    const Unit* avatar = PlayerMgr::Instance().Avatar();
    if (!avatar || !avatar->CanSummon()) return;
    for (int tried = 0; tried < InGameMgr::kDeckSlots; ++tried) {
        const int slot = (m_nextSlot + tried) % InGameMgr::kDeckSlots;
        const UnitData& card = run.GetCurrDeck()[slot];
        if (card.unitId == 0 || run.GetDeckCoolTime(slot) > 0) continue;
        if (card.summonCost > run.GetBattleStateInfo(eTeamType::PLAYER)->Mana) return;
        if (m_hands.TryTap(fmt::format("btn_Varur{}", slot))) m_nextSlot = slot + 1;
        return;
    }
}

}  // namespace Drive
