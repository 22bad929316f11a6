#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Engine/core/Object.h"
#include "Engine/physics/Solid.h"
#include "Engine/scene/Layer.h"

namespace Engine {

class Collider;

struct RayHit {
    Collider* collider;
    Vec3 point;
    Vec3 normal;
    float distance;
};

/// All active colliders, and the questions that can be asked of them: `System<CollisionWorld>()`.
class CollisionWorld {
public:
    CollisionWorld();
    ~CollisionWorld();

    /// The nearest collider along a ray, triggers included. One that the ray starts in is not hit.
    std::optional<RayHit> Raycast(const Ray& ray, float length, LayerMask layers = kAllLayers);
    /// The layers on which a collider that is neither trigger nor character overlaps `solid`. Call `Sync` first.
    LayerMask ObstacleLayersAt(const Solid& solid);

    /// From now on colliders on these two layers pass through each other, and report nothing of it.
    void IgnoreContacts(int layer, int otherLayer);
    bool CanMeet(const Collider& first, const Collider& second) const;

    /// Catches up with every node that has moved. It runs in each fixed step and before a ray cast.
    void Sync();

    // For the rest of this module.

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Sync(Collider& collider);
    /// The colliders that may reach into a box, oldest first. The list lasts until the next query.
    std::span<Collider* const> Near(Vec3 low, Vec3 high);
    /// The gap between two solids, or less where that is not known exactly; at most 0 only if they overlap.
    static float Gap(const Solid& first, const Solid& second);

private:
    struct Body;
    struct Bullet;

    std::vector<Body> m_bodies;
    std::unique_ptr<Bullet> m_bullet;
    /// A collider is made at its template's place and moved afterwards, so a new one is looked at before each query.
    std::vector<Ref<Collider>> m_newcomers;
    std::vector<Collider*> m_found;
    std::array<LayerMask, 32> m_ignored{};
    int m_lastSerial = 0;
};

}  // namespace Engine
