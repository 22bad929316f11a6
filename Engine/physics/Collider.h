#pragma once

#include "Engine/physics/Solid.h"
#include "Engine/scene/Component.h"

namespace Engine {

class ContactListener;
class Json;

/// Gives its node a shape that characters, triggers and rays can meet. Its layer and tag are the node's. It follows
/// the node's pose and scale, and takes part only while it is active.
class Collider : public Component {
public:
    /// A trigger blocks nothing; it reports what it touches. It is tested all along the way it went in a step.
    bool IsTrigger() const { return m_trigger; }
    bool IsCharacter() const { return m_character; }

    /// Its shape in the world, for the node's present pose.
    const Solid& WorldSolid();

protected:
    enum class Role { Obstacle, Trigger, Character };

    Collider(const Solid& local, Role role)
        : m_local(local), m_trigger(role == Role::Trigger), m_character(role == Role::Character) {}

    const Solid& LocalSolid() const { return m_local; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CollisionWorld;
    friend class ContactListener;
    friend class Contacts;

    Solid m_local;
    Solid m_world;
    Mat4 m_pose{0};  ///< the one for which `m_world` holds
    bool m_trigger;
    bool m_character;
    int m_serial = 0;  ///< rises with each collider that is switched on; whatever is reported is ordered by it
    int m_body = -1;
    Ref<ContactListener> m_listener;
};

/// `"boxCollider": {"size": [x, y, z], "center": [x, y, z], "trigger": false}`
class BoxCollider final : public Collider {
public:
    struct Settings {
        Vec3 size = kOne;
        Vec3 center = kZero;
        bool trigger = false;

        static Settings Read(const Json& json);
    };

    explicit BoxCollider(const Settings& settings);
};

/// `"sphereCollider": {"radius": 0.5, "center": [x, y, z], "trigger": false}`
class SphereCollider final : public Collider {
public:
    struct Settings {
        float radius = 0.5F;
        Vec3 center = kZero;
        bool trigger = false;

        static Settings Read(const Json& json);
    };

    explicit SphereCollider(const Settings& settings);
};

/// As a sphere, with `"height"` from tip to tip along `"axis"`: "x", "y" or "z".
class CapsuleCollider final : public Collider {
public:
    struct Settings {
        SphereCollider::Settings round;
        float height = 2;
        Vec3 axis = kUp;

        static Settings Read(const Json& json);
    };

    explicit CapsuleCollider(const Settings& settings);
};

}  // namespace Engine
