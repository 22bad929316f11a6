/*
 * Launches the objects of one volley. CoActivate turns the row's count and spacing into offsets
 * and calls Launch for each, which makes an object, places it as its form requires and hands it
 * the record. Offsets are degrees in a fan and distances in a row. The start point and the record
 * are kept in the volley and may change from one launch to the next.
 */
#include "Script/combat/projectiles/Volley.h"

#include "Script/combat/BattleMgr.h"
#include "Script/combat/projectiles/ThrowObject.h"
#include "Script/stage/InGameMgr.h"
#include "Script/tables/rows/SkillTables.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/Unit.h"

namespace VOzizevode {

using enum eObjectActorFormType;

namespace {

constexpr float kFullCircle = 360;
constexpr float kBombPeak = 2;

void Turn(Node& body, float degrees) {
    body.SetRotation(body.Rotation() * AngleAxis(degrees, kUp));
}

}  // namespace

std::vector<float> GetIntervalPos(int count, float interval) {
    std::vector<float> offsets;
    // Three offsets 2 apart have their middle at 1 and come out as -2, 0 and 2; four that are 1
    // apart give -1.5, -0.5, 0.5 and 1.5.
    const float middle = static_cast<float>(count - 1) / 2;
    for (int i = 0; i < count; ++i) offsets.push_back((static_cast<float>(i) - middle) * interval);
    return offsets;
}

std::vector<float> GetIntervalAngle(int count, float maxAngle) {
    // A single object goes straight ahead. Without this, a span below the full circle would have
    // no gaps to divide by.
    if (count == 1) return {0};
    const float span = std::min(maxAngle, kFullCircle);
    // Three angles over 90 have two gaps: -45, 0 and 45. Four over 360 need four gaps: -180, -90,
    // 0 and 90. With three, the last would be 180, the same direction as the first.
    const auto gaps = static_cast<float>(span < kFullCircle ? count - 1 : count);
    std::vector<float> angles;
    for (int i = 0; i < count; ++i) angles.push_back(span * (static_cast<float>(i) / gaps) - span / 2);
    return angles;
}

Vec3 Jittered(Vec3 point) {
    point.x = InGameMgr::GetRandValue(point.x, 1, true);
    point.z = InGameMgr::GetRandValue(point.z, 1, true);
    return point;
}

Volley::Volley(const ObjectActorTable& row, Unit& attacker, Vec3 fire, Vec3 destination, float turn,
               BattleInfoPtr record)
    : m_row(&row),
      m_attacker(&attacker),
      m_fire(fire),
      m_destination(destination),
      m_turn(turn),
      m_record(std::move(record)) {
    const bool isAimed = row.m_nObjectFormType != VERTICAL && row.m_nObjectFormType != ANIMATED;
    // Moved once for the whole volley, so its objects share one destination. The other two forms
    // ignore the destination; their start is jittered in NextFirePoint instead.
    if (isAimed && row.m_nRandomYN == 1) m_destination = Jittered(destination);
}

// The routine owns its volley by value, as it must survive the waits between launches.
Routine Volley::CoActivate(Volley volley) {
    const ObjectActorTable& row = *volley.m_row;
    const auto spread = volley.IsFan() ? GetIntervalAngle : GetIntervalPos;
    const std::vector<float> offsets = spread(row.m_nProjectileValue, row.m_fObjectDirectionValue);
    for (const float offset : offsets) {
        const bool launched = volley.Launch(offset);
        // An object that could not be made costs no delay.
        if (launched && row.m_nProjectileOrder == 1) co_await Seconds(row.m_fProjectileOrderDelay);
    }
}

bool Volley::IsFan() const {
    return m_row->m_nObjectDirectionType == eObjectActorDirectionType::ANGLE;
}

bool Volley::Launch(float offset) {
    PlayerMgr& players = PlayerMgr::Instance();
    ObjectActor* object = players.CreateObjectActor(m_row->m_nindex);
    if (!object) return false;
    if (!object->Initialize(players.RootTransform(), m_row->m_nindex, m_attacker->TeamType())) {
        Log::Warning("Projectile {} has no template \"{}\"", m_row->m_nindex, m_row->m_szResourceName);
        // The object is already listed and registered by now, so it must leave through PlayerMgr.
        players.RemoveObjectActor(object->ID());
        return false;
    }

    switch (m_row->m_nObjectFormType) {
        case ARROW:
        case TRACE: AimShot(*object, offset); break;
        // The cast relies on CreateOfForm making a ThrowObject for BOMB.
        case BOMB: Throw(static_cast<ThrowObject&>(*object), offset); break;
        case VERTICAL:
        case ANIMATED: PlaceOnSpot(*object, offset); break;
    }
    // Made at the first object that needs it and then shared by the rest of the volley.
    if (!m_record) m_record = BattleMgr::CreateAttackerBattleInfo(m_attacker->ID(), m_attacker->GetUnitInfo());
    object->SetInfo(m_record);
    return true;
}

void Volley::AimShot(ObjectActor& object, float offset) const {
    // A row spreads along the world's x axis, and all its objects take the same rotation, so they
    // fly parallel. A fan starts from one point and differs in rotation only.
    object.UpdateTransform(IsFan() ? m_fire : m_fire - kRight * offset);
    Node& body = *object.RootTransform();
    body.SetRotation(LookRotation(m_destination - m_fire));
    Turn(body, IsFan() ? offset + m_turn : m_turn);
}

void Volley::Throw(ThrowObject& bomb, float offset) const {
    const Vec3 reach(m_destination.x - m_fire.x, 0, m_destination.z - m_fire.z);
    if (IsFan()) {
        // The point under the start at the destination's height. Turning the reach around it lands
        // each bomb of the fan equally far away.
        const Vec3 below(m_fire.x, m_destination.y, m_fire.z);
        return bomb.Fire(m_fire, below + AngleAxis(-offset, kUp) * reach, Arc::kGravity, kBombPeak);
    }
    // The targets spread to the same side as the starts, whichever way the throw goes, so that no two arcs cross.
    const Vec3 heading = Normalized(reach);
    // With an offset of 2, the start moves by -2 along x, and so does the landing point, whether
    // the heading is +z or -z.
    const Vec3 aside = Vec3(-heading.z, 0, heading.x) * (heading.z >= 0 ? offset : -offset);
    bomb.Fire(m_fire - kRight * offset, m_destination + aside, Arc::kGravity, kBombPeak);
}

void Volley::PlaceOnSpot(ObjectActor& object, float offset) {
    if (!IsFan()) return object.UpdateTransform(m_fire + AngleAxis(m_turn, kUp) * kRight * offset);
    if (m_row->m_nProjectileValue > 1) {
        // Each object of a fan stands one step on from the one before, in its own direction.
        Turn(*object.RootTransform(), offset + m_turn);
        // Forward depends on the turn just made, so the order matters. The step is kept in m_fire
        // for the next object.
        m_fire += object.Forward();
    }
    object.UpdateTransform(m_fire);
}

}  // namespace VOzizevode
