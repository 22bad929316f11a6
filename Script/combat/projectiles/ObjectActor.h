// A projectile: an entity with a body of its own that carries an attack record and delivers it. Each kind moves in its
// own way. PlayerMgr makes, steps and removes them.
#pragma once

#include <optional>

#include "Script/combat/BattleInfo.h"
#include "Script/units/entity/Actor.h"
#include "Script/units/entity/GameActorMono.h"

namespace VOzizevode {

class Unit;
struct ObjectActorTable;

class ObjectActor : public Actor, public IActorMonoCallBack {
public:
    /// Gives it the body of an ObjectActorTable row. False when the row or the template is missing.
    virtual bool Initialize(Node* parent, int idx, eTeamType teamType);
    virtual void Terminate() { UnLoad(); }
    virtual void SetInfo(BattleInfoPtr info) { battleInfo = std::move(info); }
    /// Puts it where it starts.
    virtual void UpdateTransform(Vec3 firePos);

protected:
    const ObjectActorTable& Row() const { return *m_row; }
    /// The entity id of the body that `other` belongs to, if it belongs to one.
    static std::optional<int> EntityOf(const Collider& other);
    /// Removes the object when `other` is the ground or the field's boundary.
    bool CheckOutLine(const Collider& other);
    /// Attacks the owner of `other` if that is an enemy whom the record can hit, and on a hit shows the end effect at
    /// `effectPos`, fires the added projectile and ends unless it pierces.
    void Touch(const Collider& other, Vec3 effectPos);
    /// Hits every enemy around `point`.
    void Blast(Vec3 point);
    /// The end of a bomb or a falling object that has met the ground at `point`.
    void Land(Vec3 point, Vec3 effectPos);
    void FireAddedProjectile(Vec3 from) const;
    /// Shows the row's start effect on the ground below `point`, as a warning of what will fall there.
    void MarkGround(Vec3 point, float seconds) const;
    void ShowEndEffect(Vec3 point) const;
    /// Leaves the field. The body is gone afterwards: read its position first.
    void Remove();

    BattleInfoPtr battleInfo;
    Vec3 FirePos = kZero;

private:
    bool LoadObject();
    bool CanHit(const Unit* unit) const;
    void PlaySound() const;

    const ObjectActorTable* m_row = nullptr;
};

}  // namespace VOzizevode
