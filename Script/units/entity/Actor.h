#pragma once

#include <string_view>

#include "Engine/scene/Node.h"
#include "Script/units/entity/BaseEntity.h"

namespace Engine {
class Animation;
}

namespace VOzizevode {

/// An entity with a body: a node spawned from a template. Without a body it stays where it was last seen, and whatever
/// would move it does nothing.
class Actor : public BaseEntity {
public:
    /// A UnitBaseTable id for a unit, an ObjectActorTable id for a projectile.
    int TableID() const { return m_tableID; }
    eTeamType TeamType() const { return m_teamType; }

    // The body.

    /// False, without a log line, when there is no such template.
    bool LoadActor(std::string_view path);
    void UnLoad();
    virtual bool IsValid() const { return m_GameObject; }
    /// Null without a body.
    Node* Root() const { return m_GameObject; }
    Node* RootTransform() const { return m_GameObject; }
    /// These two throw for null.
    void AttachToParent(Node* parent);
    void AttachChild(Node* child);
    void DetachFromParent();
    /// Gives every model below `obj` that texture.
    static bool ChangeTexture(Node* obj, std::string_view path);

    // The steps that its owner drives, beside `OnUpdate`.

    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void Pause() {}
    virtual void Resume() {}

    // The pose.

    Vec3 GetPosition() const { return m_GameObject ? m_GameObject->Position() : m_lastPosition; }
    void SetPosition(Vec3 position);
    Vec3 GetLocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Quat GetRotation() const;
    void SetRotation(Quat rotation);
    Vec3 GetScale() const;
    void SetScale(Vec3 scale);
    Vec3 Forward() const { return GetRotation() * kForward; }
    /// Turns towards a point without leaning up or down.
    void Face(Vec3 point);
    /// With `bRotator` it turns only a part of the way.
    void SetHeadingDir(Vec3 dir, bool bRotator);
    Vec3 GetHeadingDir() const { return m_HeadingDir; }

    // The marker children "HitPos" and "FirePos". For one that is missing the body stands in.

    void InitHitPos();
    Vec3 GetHitPosition() const;
    /// Always at height 1, where projectiles fly.
    Vec3 GetFirePosition() const;
    Node* GetFirePosTransform() const { return m_FirePos; }

    // Clips.

    Animation* GetAnimationComponent() const { return m_Animation; }
    /// Cross-fades to the clip; false when it plays already. With `bForce` it is queued behind what plays.
    virtual bool ChangeAnimation(std::string_view name, bool bForce, float fadeLength);
    /// True when the clip is not playing; false for a body that cannot play clips at all.
    bool IsAnimationEnd(std::string_view name) const;

protected:
    int m_tableID = 0;
    eTeamType m_teamType = eTeamType::NONE;

private:
    Ref<Node> m_GameObject;
    Ref<Animation> m_Animation;
    Ref<Node> m_FirePos;
    Ref<Node> m_HitPos;
    Vec3 m_HeadingDir = kZero;
    Vec3 m_lastPosition = kZero;
};

}  // namespace VOzizevode
