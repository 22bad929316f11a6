#include "Engine/physics/CharacterController.h"

#include <array>
#include <span>

#include "Engine/core/Json.h"
#include "Engine/core/System.h"
#include "Engine/physics/CollisionWorld.h"
#include "Engine/physics/Contacts.h"
#include "Engine/scene/Node.h"

namespace Engine {
namespace {

constexpr float kTolerance = 1e-4F;
/// The most by which one move parts overlapping characters.
constexpr float kPartingStep = 0.03F;
/// The height of the normal from which on a surface is floor, and not wall.
constexpr float kFloorNormal = 0.7F;
constexpr float kMostParts = 64;

/// A surface near the character, which a motion may approach by `gap` at most.
struct Barrier {
    Collider* collider;
    Vec3 normal;
    float gap;

    float Excess(Vec3 motion) const { return -glm::dot(motion, normal) - gap; }
};

/// The nearest surfaces; in a heap of characters the farther ones are shielded by these.
class Barriers {
public:
    void Add(const Barrier& barrier) {
        if (m_count < m_items.size()) {
            m_items[m_count++] = barrier;
        } else if (!barrier.collider->IsCharacter()) {
            *std::ranges::max_element(m_items, {}, Dispensability) = barrier;
        }
    }
    std::span<const Barrier> All() const { return {m_items.data(), m_count}; }

private:
    static std::pair<bool, float> Dispensability(const Barrier& barrier) {
        return {barrier.collider->IsCharacter(), barrier.gap};
    }

    std::array<Barrier, 16> m_items;
    std::size_t m_count = 0;
};

/// Characters meet as upright cylinders, so that none is lifted by a smaller one or pressed down by a larger.
Separation SeparateCharacters(const Solid& self, const Solid& other) {
    const Vec3 offset = self.center - other.center;
    const float heightGap = std::abs(offset.y) - self.Extent().y - other.Extent().y;
    const Vec3 flat(offset.x, 0, offset.z);
    const float distance = glm::length(flat);
    return {std::max(distance - self.radius - other.radius, heightGap),
            distance > kTolerance ? flat / distance : kRight};
}

/// What is left of a motion once it has been bent along the barriers.
Vec3 Constrain(Vec3 motion, std::span<const Barrier> barriers) {
    constexpr int kMostPasses = 4;
    for (int pass = 0; pass < kMostPasses; ++pass) {
        bool bent = false;
        for (const Barrier& barrier : barriers) {
            const float excess = barrier.Excess(motion);
            if (excess <= kTolerance) continue;
            motion += barrier.normal * excess;
            bent = true;
        }
        if (!bent) return motion;
    }
    // Wedged in a corner: go as far as the first barrier allows.
    for (const Barrier& barrier : barriers) {
        const float excess = barrier.Excess(motion);
        if (excess > kTolerance) motion *= barrier.gap / (barrier.gap + excess);
    }
    return motion;
}

}  // namespace

CharacterController::Settings CharacterController::Settings::Read(const Json& json) {
    Settings settings;
    json.Read("radius", settings.radius);
    json.Read("height", settings.height);
    if (settings.radius <= 0) json.Fail("the radius must be above 0");
    return settings;
}

CharacterController::CharacterController(const Settings& settings)
    : Collider(
          Solid::Capsule(kUp * std::max(settings.height / 2, settings.radius), kUp, settings.height, settings.radius),
          Role::Character) {}

CollisionFlags CharacterController::Move(Vec3 motion) {
    CollisionFlags flags;
    const float length = glm::length(motion);
    if (!IsActive() || !std::isfinite(length)) return flags;

    Solid solid = WorldSolid();
    const Vec3 start = solid.center;
    const float parts = std::clamp(std::ceil(length / std::max(solid.radius, kTolerance)), 1.0F, kMostParts);
    for (int part = 0; part < static_cast<int>(parts); ++part) solid.center += Slide(solid, motion / parts, flags);

    if (const Vec3 moved = solid.center - start; glm::length(moved) > kTolerance) {
        GetNode().SetPosition(GetNode().Position() + moved);
    }
    System<CollisionWorld>().Sync(*this);
    return flags;
}

Vec3 CharacterController::Slide(const Solid& solid, Vec3 motion, CollisionFlags& flags) {
    CollisionWorld& world = System<CollisionWorld>();
    const float reach = glm::length(motion) + kPartingStep;
    const Vec3 extent = solid.Extent() + reach;

    Barriers barriers;
    Vec3 outOfWalls = kZero;
    Vec3 outOfCrowd = kZero;
    for (Collider* other : world.Near(solid.center - extent, solid.center + extent)) {
        if (other->IsTrigger() || !world.CanMeet(*this, *other)) continue;
        const auto [distance, normal] = other->IsCharacter() ? SeparateCharacters(solid, other->WorldSolid())
                                                             : Separate(solid, other->WorldSolid());
        if (distance > reach) continue;
        barriers.Add({other, normal, std::max(distance, 0.0F)});
        if (distance > -2 * kTolerance) continue;
        if (!other->IsCharacter()) {
            outOfWalls += normal * std::max(-distance - glm::dot(outOfWalls, normal), 0.0F);
        } else if (!anchored) {
            outOfCrowd += normal * std::min(-distance, kPartingStep);
        }
    }

    const Vec3 free = Constrain(motion + MoveTowards(kZero, outOfCrowd, kPartingStep), barriers.All());
    for (const Barrier& barrier : barriers.All()) {
        if (barrier.Excess(free) < -10 * kTolerance || glm::dot(motion, barrier.normal) >= 0) continue;
        const float height = barrier.normal.y;
        (height > kFloorNormal ? flags.below : height < -kFloorNormal ? flags.above : flags.sides) = true;
        System<Contacts>().ReportTouch(*this, *barrier.collider);
    }
    return free + outOfWalls;
}

}  // namespace Engine
