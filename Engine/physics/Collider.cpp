/*
 * Gives nodes a shape in the world and enters it into the collision system while they are enabled.
 * The constructors of the box, sphere and capsule turn their settings into a local solid, and
 * `WorldSolid` carries that into the world whenever the node's pose has changed.
 */
#include "Engine/physics/Collider.h"

#include <glm/gtc/quaternion.hpp>

#include "Engine/core/Json.h"
#include "Engine/core/System.h"
#include "Engine/physics/CollisionWorld.h"
#include "Engine/physics/ContactListener.h"
#include "Engine/physics/Contacts.h"
#include "Engine/scene/Node.h"

namespace Engine {

// The reference is to a cached solid that a later call overwrites once the node has moved; copy it
// to keep it.
const Solid& Collider::WorldSolid() {
    const Node& node = GetNode();
    const Mat4& pose = node.WorldMatrix();
    if (pose == m_pose) return m_world;

    m_pose = pose;
    const Vec3 scale = glm::abs(node.WorldScale());
    const Vec3 center = pose * Vec4(m_local.center, 1);
    // A capsule's axis stretches with the node, but its radius takes the largest scale so that it
    // stays round: radius 0.5 under scale (1, 3, 1) becomes 1.5. The 0 in the axis keeps the
    // node's position out of it.
    m_world = m_local.isBox ? Solid::Box(center, node.Rotation(), m_local.halfSize * scale)
                            : Solid::Capsule(center, pose * Vec4(m_local.halfAxis, 0),
                                             m_local.radius * std::max({scale.x, scale.y, scale.z}));
    return m_world;
}

void Collider::OnCreate() {
    m_listener = GetNode().GetComponentInParent<ContactListener>();
}

void Collider::OnEnable() {
    // Joining the world first gives the collider its serial and body before `Contacts` sees it.
    System<CollisionWorld>().Add(*this);
    System<Contacts>().Watch(*this);
}

void Collider::OnDisable() {
    System<CollisionWorld>().Remove(*this);
}

BoxCollider::Settings BoxCollider::Settings::Read(const Json& json) {
    return {json.Get("size", kOne), json.Get("center", kZero), json.Get("trigger", false)};
}

BoxCollider::BoxCollider(const Settings& settings)
    : Collider(Solid::Box(settings.center, kNoRotation, glm::abs(settings.size) / 2.0F),
               settings.trigger ? Role::Trigger : Role::Obstacle) {}

SphereCollider::Settings SphereCollider::Settings::Read(const Json& json) {
    Settings settings;
    json.Read("radius", settings.radius);
    json.Read("center", settings.center);
    json.Read("trigger", settings.trigger);
    if (settings.radius <= 0) json.Fail("the radius must be above 0");
    return settings;
}

// A sphere is a capsule whose axis has no length.
SphereCollider::SphereCollider(const Settings& settings)
    : Collider(Solid::Capsule(settings.center, kZero, settings.radius),
               settings.trigger ? Role::Trigger : Role::Obstacle) {}

CapsuleCollider::Settings CapsuleCollider::Settings::Read(const Json& json) {
    // The sphere's reader takes the shared keys, so its check of the radius holds here too.
    Settings settings{SphereCollider::Settings::Read(json)};
    json.Read("height", settings.height);
    json.Read("axis", settings.axis, {{"x", kRight}, {"y", kUp}, {"z", kForward}});
    return settings;
}

CapsuleCollider::CapsuleCollider(const Settings& settings)
    : Collider(Solid::Capsule(settings.round.center, settings.axis, settings.height, settings.round.radius),
               settings.round.trigger ? Role::Trigger : Role::Obstacle) {}

}  // namespace Engine
