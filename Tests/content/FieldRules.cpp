// The rules of what stands on the field beside the units: arenas, projectile bodies, drops and effects.

#include <map>

#include "Engine/animation/AnimationClip.h"
#include "Engine/particles/ParticleSystem.h"
#include "Engine/physics/Collider.h"
#include "Engine/physics/CollisionWorld.h"
#include "Engine/render/model/Model.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Template.h"
#include "Script/framework/resources/NamedAssets.h"
#include "Script/stage/Placement.h"
#include "Script/units/FieldLayers.h"
#include "Tests/content/ContentCheck.h"

namespace VOzizevode {
namespace {

/// Units are placed, and skills drop their shots, this far from the middle in x and z.
constexpr Vec2 kPlayArea{3.5F, 10};
// Longer than the 21.2 diagonal of the 7 by 20 play area, so a ray from one corner can still meet
// a boundary beyond the opposite one.
constexpr float kRayLength = 30;

// Only the named layer can answer, so colliders on other layers neither block the ray nor count as
// a hit. Empty when nothing lies within kRayLength.
std::optional<RayHit> Cast(Vec3 from, Vec3 direction, std::string_view layer) {
    return System<CollisionWorld>().Raycast({from, direction}, kRayLength, MaskOf({layer}));
}

// Probes a grid of 15 by 41 points, 615 rays in all. The step of 0.5 is exact in binary, so both
// loops land on the far edges 3.5 and 10 without a rounding error.
bool HasLevelGround(std::string_view layer) {
    constexpr float kStep = 0.5F;
    constexpr float kTolerance = 0.01F;
    for (float x = -kPlayArea.x; x <= kPlayArea.x; x += kStep) {
        for (float z = -kPlayArea.y; z <= kPlayArea.y; z += kStep) {
            // Starting one unit up lets the ray meet a bump before the ground beneath it. A bump
            // or a dip of more than 0.01 then fails, as does a hole.
            const auto hit = Cast({x, 1, z}, -kUp, layer);
            if (!hit || std::abs(hit->point.y) > kTolerance) return false;
        }
    }
    return true;
}

/// Whatever leaves the point meets the boundary, and only beyond the play area.
bool IsEnclosed(Vec3 point) {
    // 180 level rays, two degrees apart, go round the whole circle.
    for (float yaw = 0; yaw < 360; yaw += 2) {
        const auto hit = Cast(point, AngleAxis(yaw, kUp) * kForward, FieldLayer::kOutLine);
        // A hit counts as too near only if both coordinates are inside. A wall at x = 3.6, z = 0
        // passes, because 3.6 is already beyond 3.5.
        if (!hit || (std::abs(hit->point.x) < kPlayArea.x && std::abs(hit->point.z) < kPlayArea.y)) return false;
    }
    return true;
}

bool HasClosedBoundary() {
    constexpr float kHeights[] = {0.1F, 1, 2};  // of feet, of arrows, and of a bomb at the top of its arc
    for (const float y : kHeights) {
        // The corners, the middles of the sides and the centre: nine points at each of three
        // heights, each with its own circle of rays.
        for (const float x : {-kPlayArea.x, 0.0F, kPlayArea.x}) {
            for (const float z : {-kPlayArea.y, 0.0F, kPlayArea.y}) {
                if (!IsEnclosed({x, y, z})) return false;
            }
        }
    }
    return true;
}

// Missing is a value of its own, so that a misspelt name fails a test for OneShot as well as one
// for Lasting.
enum class Span { Missing, OneShot, Lasting };

Span SpanOf(std::string_view effectName) {
    Node* effect = Instantiate(std::string("Prefabs/Effect/").append(effectName));
    if (!effect) return Span::Missing;
    const auto systems = effect->GetComponentsInChildren<ParticleSystem>();
    // One looping system among several is enough to make the effect last. An effect without
    // particle systems counts as lasting too.
    const bool lasts = systems.empty() || std::ranges::any_of(systems, &ParticleSystem::Loops);
    // The systems belong to the effect, so they are judged before it goes.
    Destroy(effect);
    return lasts ? Span::Lasting : Span::OneShot;
}

// The tables may write "0" for no name, which counts here the same as an empty one.
bool IsNamed(std::string_view name) {
    return !name.empty() && name != "0";
}

TEST_F(Content, ArenasHaveGroundAndAClosedBoundary) {
    std::map<std::string, const WaveTable*> stageByArena;
    // emplace keeps the first stage of a name, so an arena shared by several stages is loaded once
    // and its faults are reported on that first row.
    for (const auto& stage : AllRows<WaveTable>()) stageByArena.emplace(stage.m_szResName, &stage);

    for (const auto& [name, stage] : stageByArena) {
        Node* arena = Instantiate("Prefabs/World/" + name);
        if (!check.Expect(arena, *stage, "ResName", "does not load")) continue;
        // The rays are cast in world coordinates, so the arena has to be turned before the casts.
        arena->SetRotation(kFacingPlayer);
        check.Expect(HasLevelGround(FieldLayer::kField) && HasLevelGround(FieldLayer::kMap), *stage, "ResName",
                     "needs ground at y = 0 on both Field and Map");
        check.Expect(HasClosedBoundary(), *stage, "ResName", "needs a closed boundary round the play area");
        // An arena left standing could answer the rays meant for the next one.
        Destroy(arena);
    }
}

TEST_F(Content, ProjectileBodiesSuitTheirForm) {
    using enum eObjectActorFormType;
    for (const auto& object : AllRows<ObjectActorTable>()) {
        Node* body = Instantiate("Prefabs/Object/" + object.m_szResourceName);
        if (!check.Expect(body, object, "ResourceName", "does not load")) continue;
        const auto* collider = body->GetComponent<Collider>();
        // GetComponent looks at the root alone, so a trigger on a child does not count.
        const bool touches = collider && collider->IsTrigger() && body->tag == FieldTag::kProjectile;
        // An ANIMATED body is exempt from the trigger and the tag, but it still has to load.
        check.Expect(touches || object.m_nObjectFormType == ANIMATED, object, "ResourceName",
                     "needs a trigger and the projectiles' tag on its root");
        if (object.m_nObjectFormType == VERTICAL) {
            check.Expect(body->ChildCount() == 1 && !body->GetComponent<Renderer>(), object, "ResourceName",
                         "must show nothing but one child, which is hidden until it falls");
        }
        Destroy(body);
    }
}

TEST_F(Content, EffectsThatStayOnAUnitLoop) {
    using enum SKILL_TYPE;
    const auto expectLasting = [&](const auto& row) {
        // A row without a name passes. A name that does not load gives Span::Missing and fails
        // here too.
        check.Expect(!IsNamed(row.m_szEffectName) || SpanOf(row.m_szEffectName) == Span::Lasting, row, "EffectName",
                     "must last until it is taken off");
    };
    for (const auto& condition : AllRows<ConditionTable>()) expectLasting(condition);
    for (const auto& skill : AllRows<SkillTable>()) {
        const SKILL_TYPE type = skill.m_nSkillType;
        // Effects of the other skill types may be of either span.
        if (type == SKILL_SHIELD || type == SKILL_BREATH || type == SKILL_WHEELWIND) expectLasting(skill);
    }
}

TEST_F(Content, WhatTheCodeNamesIsThere) {
    // This also proves that each effect exists, since a missing one is not OneShot.
    for (const std::string_view name : Fx::kOneShots) EXPECT_EQ(SpanOf(name), Span::OneShot) << name;
    EXPECT_EQ(SpanOf(Fx::kBreathHit), Span::Lasting);
    EXPECT_TRUE(AnimationClip::Load(std::string("Prefabs/Animation/Mask/").append(kBlitzMask)));
    for (const std::string_view name : kScrollDrops) {
        EXPECT_TRUE(Instantiate(std::string("Prefabs/Object/").append(name))) << name;
    }
}

TEST_F(Content, EveryKindOfGoodsHasADropThatBlocksNothing) {
    for (const auto& goods : AllRows<WealthTable>()) {
        const Node* drop = Instantiate("Prefabs/Object/" + goods.m_szResourceName);
        // The model and the collider are looked for in the whole tree, so a collider deep in a
        // child fails as well.
        check.Expect(drop && drop->GetComponentInChildren<Model>() && !drop->GetComponentInChildren<Collider>(), goods,
                     "ResourceName", "must be a model without a collider");
    }
}

}  // namespace
}  // namespace VOzizevode
