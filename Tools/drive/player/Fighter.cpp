#include "Tools/drive/player/Fighter.h"

#include "Engine/core/Time.h"
#include "Script/combat/projectiles/ArrowObject.h"
#include "Script/combat/projectiles/ThrowObject.h"
#include "Script/stage/InGameMgr.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/kinds/MyAvatar.h"
#include "Tools/drive/player/Hands.h"

namespace Drive {

using namespace VOzizevode;

namespace {

constexpr float kTooClose = 1.0F;
constexpr float kRetreatSeconds = 0.7F;
constexpr float kSidestepSeconds = 0.35F;
/// It stands at least this long between two evasions, and takes what comes meanwhile.
constexpr float kStandSeconds = 1.0F;
/// A shot is noticed this far ahead of it, and this far to either side of its way.
constexpr float kShotLookout = 3;
constexpr float kShotWidth = 0.6F;
constexpr float kMarkerRadius = 1.1F;
/// With less reach than this the avatar is a melee fighter, and holds its ground.
constexpr float kLeastKitingRange = 3;
/// Beyond this the edge of the field starts to count as a threat.
constexpr Vec2 kOpenField{2.5F, 8};

Vec2 OnGround(Vec3 point) {
    return {point.x, point.z};
}

Vec2 Between(const Actor& from, const Actor& to) {
    return OnGround(to.GetPosition() - from.GetPosition());
}

const Unit* FindEventFigure() {
    for (const Unit* unit : PlayerMgr::Instance().GetPlayerList()) {
        if (unit && unit->IsNpc()) return unit;
    }
    return nullptr;
}

/// Away from the foes that come to fight at arm's length; zero when none is near.
Vec2 AwayFromFoes(const Unit& avatar) {
    Vec2 away(0);
    if (avatar.Stat(eStatAttr::RANGE) < kLeastKitingRange) return away;
    for (const Unit* foe : PlayerMgr::Instance().GetPositionAroundUnitList(eTeamType::PLAYER, avatar, kTooClose)) {
        if (foe->GetTargetActor() != &avatar || foe->GetUnitInfo().ATK_TYPE != eAttackType::SHORT_ATTACK) continue;
        away += Normalized(Between(*foe, avatar));
    }
    return away;
}

/// Off a ground marker, or across the way of a shot that is about to hit; zero when neither threatens.
Vec2 AwayFromHarm(const Unit& avatar) {
    for (const ObjectActor* object : PlayerMgr::Instance().GetObjectList()) {
        if (!object || object->TeamType() == avatar.TeamType()) continue;
        const Vec2 toAvatar = Between(*object, avatar);
        const Vec2 ahead = OnGround(object->RootTransform()->Forward());
        const Vec2 across{ahead.y, -ahead.x};
        const float along = glm::dot(toAvatar, ahead);
        const float aside = glm::dot(toAvatar, across);
        const bool flies = dynamic_cast<const ArrowObject*>(object) || dynamic_cast<const ThrowObject*>(object);
        const bool threatens = flies ? along > 0 && along < kShotLookout && std::abs(aside) < kShotWidth
                                     : glm::length(toAvatar) < kMarkerRadius;
        if (threatens) return aside < 0 ? -across : across;
    }
    return Vec2(0);
}

Vec2 KeptInTheOpen(const Unit& avatar, Vec2 way) {
    const Vec2 here = OnGround(avatar.GetPosition());
    return Normalized(way) - 2.0F * (here - glm::clamp(here, -kOpenField, kOpenField));
}

}  // namespace

void Fighter::Act() {
    m_hands.Steer(ChooseWay());
    if (m_effort == Effort::Decent && InGameMgr::Instance().IsPlay()) Summon();
}

Vec2 Fighter::ChooseWay() {
    const Unit* avatar = PlayerMgr::Instance().Avatar();
    if (!avatar || !avatar->IsValid() || avatar->IsDead()) return Vec2(0);
    if (const Unit* figure = FindEventFigure(); figure && InGameMgr::Instance().IsEvent) {
        return Between(*avatar, *figure);
    }
    const Unit* foe = InGameMgr::Instance().IsPlay() ? PlayerMgr::Instance().FindTargetObject(*avatar) : nullptr;
    if (!foe || (m_effort == Effort::Idle && foe->Stat(eStatAttr::SIGHT) > 0 && !foe->IsBoss())) return Vec2(0);

    if (m_effort == Effort::Decent && Time::Now() >= m_standUntil) {
        Evade(*avatar, AwayFromHarm(*avatar), kSidestepSeconds);
        Evade(*avatar, AwayFromFoes(*avatar), kRetreatSeconds);
    }
    if (Time::Now() < m_retreatUntil) return m_retreat;
    return PlayerMgr::GetDistance(*avatar, *foe) < avatar->Stat(eStatAttr::RANGE) ? Vec2(0) : Between(*avatar, *foe);
}

void Fighter::Evade(const Unit& avatar, Vec2 way, float seconds) {
    if (way == Vec2(0)) return;
    m_retreat = KeptInTheOpen(avatar, way);
    m_retreatUntil = Time::Now() + seconds;
    m_standUntil = m_retreatUntil + kStandSeconds;
}

void Fighter::Summon() {
    InGameMgr& run = InGameMgr::Instance();
    const Unit* avatar = PlayerMgr::Instance().Avatar();
    if (!avatar || avatar->IsSummon() || avatar->IsStun()) return;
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
