/*
 * Answers which colliders lie near a box, on a ray or in a solid. Bullet's tree, which files each
 * collider under a loosened box, yields candidates; `Raycast` and `ObstacleLayersAt` then test the
 * exact solids, while callers of `Near` do so themselves. A collider that moves is found at its
 * new place only after a `Sync`. `Raycast` syncs everything first, but `Near` only those added
 * since the last full `Sync`.
 */
#include "Engine/physics/CollisionWorld.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "Engine/physics/Collider.h"
#include "Engine/scene/Node.h"

namespace Engine {
namespace {

/// A body is filed under a box this much larger than itself, so that most steps of a walk need not touch the tree.
constexpr float kSlack = 0.1F;

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

btTransform TransformOf(const Solid& solid) {
    // Bullet's capsule stands along y, so it is turned from up onto the axis. A solid without an
    // axis uses its own rotation.
    const Vec3 axis = Normalized(solid.halfAxis);
    const btQuaternion rotation =
        axis == kZero ? btQuaternion(solid.rotation.x, solid.rotation.y, solid.rotation.z, solid.rotation.w)
                      : shortestArcQuat(ToBullet(kUp), ToBullet(axis));
    return btTransform(rotation, ToBullet(solid.center));
}

/// Calls `use` with Bullet's form of a solid, which stands at the origin.
template <class User>
void WithShape(const Solid& solid, User&& use) {
    if (solid.isBox) {
        btBoxShape box(ToBullet(solid.halfSize));
        use(box);
    } else {
        // Bullet's height leaves out the round caps: a half axis of 0.5 with radius 0.35 passes 1,
        // though the capsule measures 1.7 from tip to tip.
        btCapsuleShape capsule(solid.radius, 2 * glm::length(solid.halfAxis));
        use(capsule);
    }
}

bool BoxesOverlap(const Solid& first, const Solid& second) {
    const btBoxShape a(ToBullet(first.halfSize));
    const btBoxShape b(ToBullet(second.halfSize));
    btDiscreteCollisionDetectorInterface::ClosestPointInput poses;
    poses.m_transformA = TransformOf(first);
    poses.m_transformB = TransformOf(second);
    btPointCollector contact;
    btBoxBoxDetector(&a, &b).getClosestPoints(poses, contact, nullptr);
    return contact.m_hasResult;
}

/// Gathers what the broadphase finds.
struct Gather final : btBroadphaseAabbCallback {
    explicit Gather(std::vector<Collider*>& list) : found(list) {}

    bool process(const btBroadphaseProxy* proxy) override {
        found.push_back(static_cast<Collider*>(proxy->m_clientObject));
        return true;
    }

    std::vector<Collider*>& found;
};

}  // namespace

struct CollisionWorld::Body {
    Collider* collider;
    btBroadphaseProxy* proxy;
};

/// Bullet's broadphase is only asked what lies in a box; it need not keep track of pairs.
struct CollisionWorld::Bullet {
    // Without this, Bullet would look for overlapping pairs each time a proxy is created or moved.
    Bullet() { broadphase.m_deferedcollide = true; }

    // Declared before the broadphase, which holds a pointer to it, and so destroyed after it.
    btNullPairCache noPairs;
    btDbvtBroadphase broadphase{&noPairs};
};

CollisionWorld::CollisionWorld() : m_bullet(std::make_unique<Bullet>()) {}

CollisionWorld::~CollisionWorld() {
    for (const Body& body : m_bodies) m_bullet->broadphase.destroyProxy(body.proxy, nullptr);
}

void CollisionWorld::Add(Collider& collider) {
    const Solid& solid = collider.WorldSolid();
    const Vec3 extent = solid.Extent() + kSlack;
    // A collider that is switched off and on again goes to the end of the order.
    collider.m_serial = ++m_lastSerial;
    collider.m_body = static_cast<int>(m_bodies.size());
    m_bodies.push_back(
        {&collider, m_bullet->broadphase.createProxy(ToBullet(solid.center - extent), ToBullet(solid.center + extent),
                                                     CONVEX_SHAPE_PROXYTYPE, &collider, 1, -1, nullptr)});
    // Its node may well be moved before the next full `Sync`, so `Near` refiles it until then.
    m_newcomers.emplace_back(&collider);
}

void CollisionWorld::Remove(Collider& collider) {
    Body& body = m_bodies[collider.m_body];
    m_bullet->broadphase.destroyProxy(body.proxy, nullptr);
    // The last body fills the gap, so removal moves just one: of four bodies, removing index 1
    // puts index 3 there. If the collider is itself the last, it is written onto itself, which is
    // why its own index is reset only at the end.
    body = m_bodies.back();
    body.collider->m_body = collider.m_body;
    m_bodies.pop_back();
    collider.m_body = -1;
}

void CollisionWorld::Sync(Collider& collider) {
    const Solid& solid = collider.WorldSolid();
    const Vec3 low = solid.center - solid.Extent();
    const Vec3 high = solid.center + solid.Extent();
    btBroadphaseProxy* proxy = m_bodies[collider.m_body].proxy;
    // True while the body still lies within its filed box on every axis. Freshly filed, it can
    // shift by 0.05 without touching the tree; a shift of 0.15 files it anew.
    if (glm::min(low, FromBullet(proxy->m_aabbMin)) == FromBullet(proxy->m_aabbMin) &&
        glm::max(high, FromBullet(proxy->m_aabbMax)) == FromBullet(proxy->m_aabbMax)) {
        return;
    }
    m_bullet->broadphase.setAabbForceUpdate(proxy, ToBullet(low - kSlack), ToBullet(high + kSlack), nullptr);
}

void CollisionWorld::Sync() {
    // The loop below covers the newcomers too.
    m_newcomers.clear();
    for (const Body& body : m_bodies) Sync(*body.collider);
    // Bullet tends its tree during the search for pairs, which never runs here, so a little of
    // that work is done by hand.
    m_bullet->broadphase.m_sets[btDbvtBroadphase::DYNAMIC_SET].optimizeIncremental(1);
}

// The result is a view of `m_found`, which the next `Near` or `Raycast` overwrites, so neither may
// be called while looping over it. It can hold colliders that lie slightly outside the box.
std::span<Collider* const> CollisionWorld::Near(Vec3 low, Vec3 high) {
    for (Collider* newcomer : m_newcomers) {
        // A newcomer may be gone or switched off by now; one that was removed has a body of -1,
        // which `Sync` would use as an index.
        if (newcomer && newcomer->IsActive()) Sync(*newcomer);
    }
    m_found.clear();
    Gather gather(m_found);
    m_bullet->broadphase.aabbTest(ToBullet(low), ToBullet(high), gather);
    // The tree's own order depends on how it was built; the serial makes results repeatable.
    std::ranges::sort(m_found, {}, &Collider::m_serial);
    return m_found;
}

std::optional<RayHit> CollisionWorld::Raycast(const Ray& ray, float length, LayerMask layers) {
    const Vec3 end = ray.origin + Normalized(ray.direction) * length;
    // A ray without length or direction hits nothing.
    if (end == ray.origin) return std::nullopt;
    Sync();

    const btTransform from(btQuaternion::getIdentity(), ToBullet(ray.origin));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(end));
    // Shared by all candidates, so its fraction only shrinks. After a hit at 0.6, one at 0.4
    // replaces it and one at 0.5 no longer counts; on a tie the earlier serial stays.
    btCollisionWorld::ClosestRayResultCallback nearest(from.getOrigin(), to.getOrigin());
    btCollisionObject object;
    std::optional<RayHit> hit;
    for (Collider* collider : Near(glm::min(ray.origin, end), glm::max(ray.origin, end))) {
        const Solid& solid = collider->WorldSolid();
        // Only the layer filters here; triggers and characters can be hit as well.
        if (!(layers & MaskOf(collider->GetNode().layer))) continue;
        // The box around a slanted ray also holds colliders far from it. This drops those more
        // than `kSlack` away from the ray.
        if (Gap(Solid::Capsule((ray.origin + end) / 2.0F, (end - ray.origin) / 2.0F, kSlack), solid) > 0) continue;

        const float before = nearest.m_closestHitFraction;
        WithShape(solid, [&](const btCollisionShape& shape) {
            btCollisionWorld::rayTestSingle(from, to, &object, &shape, TransformOf(solid), nearest);
        });
        if (nearest.m_closestHitFraction >= before) continue;
        hit = RayHit{collider, FromBullet(nearest.m_hitPointWorld), FromBullet(nearest.m_hitNormalWorld),
                     nearest.m_closestHitFraction * length};
    }
    return hit;
}

LayerMask CollisionWorld::ObstacleLayersAt(const Solid& solid) {
    LayerMask layers = 0;
    for (Collider* collider : Near(solid.center - solid.Extent(), solid.center + solid.Extent())) {
        if (collider->IsTrigger() || collider->IsCharacter()) continue;
        // Touching counts as being there.
        if (Gap(solid, collider->WorldSolid()) <= 0) layers |= MaskOf(collider->GetNode().layer);
    }
    return layers;
}

void CollisionWorld::IgnoreContacts(int layer, int otherLayer) {
    // Noted both ways, so that `CanMeet` gives the same answer whichever collider comes first.
    m_ignored.at(layer) |= MaskOf(otherLayer);
    m_ignored.at(otherLayer) |= MaskOf(layer);
}

bool CollisionWorld::CanMeet(const Collider& first, const Collider& second) const {
    const Node& a = first.GetNode();
    const Node& b = second.GetNode();
    // Colliders on the same node never meet.
    return &a != &b && !(m_ignored[a.layer] & MaskOf(b.layer));
}

float CollisionWorld::Gap(const Solid& first, const Solid& second) {
    if (!first.isBox || !second.isBox) return Separate(first, second).distance;
    constexpr float kSomeGap = 0.01F;
    // For two boxes the detector reports contacts only when they overlap, so the result says
    // whether there is a gap, not how wide it is. Compare it with 0 and nothing else.
    return BoxesOverlap(first, second) ? 0 : kSomeGap;
}

}  // namespace Engine
