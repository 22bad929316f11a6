// One volley of a shot: the objects that an ObjectActorTable row sends off together, side by side or in a fan.
#pragma once

#include <vector>

#include "Engine/core/Routine.h"
#include "Script/combat/BattleInfo.h"
#include "Script/framework/Prelude.h"

namespace VOzizevode {

class ObjectActor;
class ThrowObject;
class Unit;
struct ObjectActorTable;

/// `count` offsets, `interval` apart and centred on 0.
std::vector<float> GetIntervalPos(int count, float interval);
/// `count` angles from -maxAngle / 2 to maxAngle / 2. A full circle does not repeat its first.
std::vector<float> GetIntervalAngle(int count, float maxAngle);
/// `point`, moved at random by up to one unit along x and along z.
Vec3 Jittered(Vec3 point);

class Volley {
public:
    /// `turn` is in degrees. Without a record, the volley makes one from the attacker's stats.
    Volley(const ObjectActorTable& row, Unit& attacker, Vec3 fire, Vec3 destination, float turn, BattleInfoPtr record);

    /// Places the objects, all at once or one after another. Start it with the attacker as its companion.
    static Routine CoActivate(Volley volley);

private:
    bool IsFan() const;
    /// False when the object could not be made.
    bool Launch(float offset);
    void AimShot(ObjectActor& object, float offset) const;
    void Throw(ThrowObject& bomb, float offset) const;
    void PlaceOnSpot(ObjectActor& object, float offset);

    const ObjectActorTable* m_row;
    Ref<Unit> m_attacker;
    Vec3 m_fire;
    Vec3 m_destination;
    float m_turn;
    BattleInfoPtr m_record;
};

}  // namespace VOzizevode
