/*
 * Draws small pictures by formula: each function takes a point between -1 and 1 and gives its
 * coverage, shade and share of white. Crisp shapes start as signed distances, negative inside,
 * which min joins and max intersects before Inside turns them into coverage. Soft ones use Ramp
 * directly. The table at the end ties names to functions, and Find and Named look them up there.
 */
#include "Engine/render/Stamp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/core/Json.h"

namespace Engine {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
/// Width of a crisp edge; a picture spans -1 to 1.
constexpr float kEdge = 0.015F;

// Goes smoothly from 0 at `from` to 1 at `to`, and falls when `from` is the larger: Ramp(1, 0,
// 0.25) is about 0.84. The two must differ, as their difference divides.
float Ramp(float from, float to, float value) {
    const float t = std::clamp((value - from) / (to - from), 0.0F, 1.0F);
    return t * t * (3 - 2 * t);
}

/// Coverage of the shape from which a point has this signed distance.
float Inside(float distance) {
    // Exactly on the edge the coverage is one half.
    return Ramp(kEdge, -kEdge, distance);
}
float Circle(Vec2 p, Vec2 centre, float radius) {
    return glm::distance(p, centre) - radius;
}
float Band(Vec2 p, float radius, float halfWidth) {
    return std::abs(glm::length(p) - radius) - halfWidth;
}

/// A line whose half width goes from `fromWidth` to `toWidth`.
float Line(Vec2 p, Vec2 from, Vec2 to, float fromWidth, float toWidth) {
    // The clamp keeps the nearest point on the line and so rounds the ends. `from` and `to` must
    // differ, or this divides by 0.
    const float along = std::clamp(glm::dot(p - from, to - from) / glm::dot(to - from, to - from), 0.0F, 1.0F);
    return Circle(p, glm::mix(from, to, along), glm::mix(fromWidth, toWidth, along));
}

/// Folds the plane onto half of one of `count` spokes, the one that points up.
Vec2 Spoke(Vec2 p, int count) {
    // The angle is measured from straight up, and the remainder is taken to the nearest spoke.
    // With 4 spokes, 100 degrees becomes 10; the sine's absolute value then mirrors the left half
    // onto the right.
    const float angle = std::remainder(std::atan2(p.x, p.y), 2 * kHalfTurn / float(count));
    return Vec2(std::abs(std::sin(angle)), std::cos(angle)) * glm::length(p);
}

float Star(Vec2 p, int points, float waist) {
    const Vec2 tip(0, 0.94F);
    // Runs from the tip to the notch half a spoke further round. After the folding this one
    // straight edge stands for all of them, and its normal points outwards.
    const Vec2 edge = Vec2(std::sin(kHalfTurn / float(points)), std::cos(kHalfTurn / float(points))) * waist - tip;
    return glm::dot(Spoke(p, points) - tip, glm::normalize(Vec2(-edge.y, edge.x)));
}

/// A crisp shape that is white from `depth` inside its edge.
StampTexel Hot(float distance, float depth) {
    return {Inside(distance), 1, Inside(distance + depth)};
}
/// A crisp shape with a darker edge, which shows on any ground.
StampTexel Edged(float distance, float white = 0) {
    // The shade rises from the rim and is full about 0.11 further in.
    return {Inside(distance), glm::mix(0.62F, 1.0F, Inside(distance + 0.11F)), white};
}

StampTexel Soft(Vec2 p) {
    return {Ramp(1, 0, glm::length(p))};
}
StampTexel Shadow(Vec2 p) {
    return {Ramp(1, 0.6F, glm::length(p))};
}
StampTexel Disc(Vec2 p) {
    return {Inside(Circle(p, {}, 0.95F))};
}
StampTexel Ring(Vec2 p) {
    return {Inside(Band(p, 0.89F, 0.07F))};
}
StampTexel Badge(Vec2 p) {
    // Covers radii 0.74 to 0.96, but is bright only from 0.78 to 0.9, which leaves a dark line on
    // either side.
    return {Inside(Band(p, 0.85F, 0.11F)), glm::mix(0.45F, 1.0F, Inside(Band(p, 0.84F, 0.06F)))};
}
StampTexel Orb(Vec2 p) {
    return Hot(Circle(p, {}, 0.95F), 0.35F);
}
StampTexel Square(Vec2 p) {
    return {Inside(std::max(std::abs(p.x), std::abs(p.y)) - 0.9F)};
}
StampTexel Glow(Vec2 p) {
    return {std::pow(Soft(p).alpha, 1.5F), 1, Ramp(0.4F, 0.08F, glm::length(p))};
}
StampTexel Shock(Vec2 p) {
    return {Disc(p).alpha * Ramp(0.55F, 0.92F, glm::length(p)), 1, Inside(Band(p, 0.9F, 0.022F))};
}
StampTexel Marker(Vec2 p) {
    // The larger of ring and fill is taken, as a sum could pass 1.
    return {std::max(Inside(Band(p, 0.92F, 0.035F)), Disc(p).alpha * (0.2F + 0.3F * dot(p, p)))};
}
StampTexel FivePoints(Vec2 p) {
    return Edged(Star(p, 5, 0.5F));
}
StampTexel Streak(Vec2 p) {
    // The round head sits at the top, and the tail narrows to nothing at the bottom.
    return Hot(Line(p, {0, 0.4F}, {0, -0.97F}, 0.55F, 0), 0.28F);
}
StampTexel Plus(Vec2 p) {
    return Edged(Line(Spoke(p, 4), {}, {0, 0.62F}, 0.31F, 0.31F));
}
StampTexel Heart(Vec2 p) {
    const float distance = Line({std::abs(p.x), p.y}, {0.42F, 0.3F}, {0, -0.72F}, 0.5F, 0.1F);
    // Uses the point as it came, not mirrored, so the shine is on the left lobe alone.
    return {Inside(distance), 1, Inside(Circle(p, {-0.5F, 0.42F}, 0.14F))};
}
StampTexel Chevron(Vec2 p) {
    return Edged(Line({std::abs(p.x), p.y}, {0, 0.4F}, {0.65F, -0.35F}, 0.28F, 0.28F));
}
StampTexel Shard(Vec2 p) {
    return {Inside(std::abs(p.x) + std::abs(p.y) * 0.55F - 0.53F), p.x < 0 ? 1 : 0.78F, p.x < 0 ? 0.4F : 0};
}
StampTexel Rays(Vec2 p) {
    // The quotient is the sine of the angle to the nearest spoke, so the rays widen outwards.
    // kEdge keeps the centre from dividing by 0.
    return {Ramp(0.2F, 0.12F, Spoke(p, 10).x / (glm::length(p) + kEdge)) * Soft(p).alpha};
}

StampTexel Spark(Vec2 p) {
    // A power below 1 draws the sides inwards: the shape reaches 1 along the axes, but only about
    // 0.28 in x and y on a diagonal.
    const float reach = std::pow(std::abs(p.x), 0.55F) + std::pow(std::abs(p.y), 0.55F);
    return {Ramp(1, 0.94F, reach), 1, Ramp(0.76F, 0.66F, reach)};
}

StampTexel Burst(Vec2 p) {
    // Joins two stars, the second upside down and smaller, with tips at about 0.7 where the first
    // has 0.94. Scaling the point up shrinks the picture.
    const auto spikes = [](Vec2 q) { return std::min(Star(q, 5, 0.36F), Star(-q * 1.35F, 5, 0.4F)); };
    return {Inside(spikes(p)), 1, Inside(spikes(p * 1.55F))};
}

StampTexel Smoke(Vec2 p) {
    const auto cloud = [](Vec2 q) {
        return std::min({Circle(q, {0, 0.3F}, 0.6F), Circle(q, {-0.48F, -0.12F}, 0.46F),
                         Circle(q, {0.5F, -0.08F}, 0.44F), Circle(q, {0.04F, -0.42F}, 0.48F)});
    };
    // The shade comes from the same cloud moved up and to the left, so what it leaves uncovered at
    // the lower right is darker.
    return {Inside(cloud(p)), glm::mix(0.8F, 1.0F, Inside(cloud(p + Vec2(0.1F, -0.2F))))};
}

StampTexel Flame(Vec2 p) {
    // Bends the point before both shapes are measured, so the core sways with the flame. The ramp
    // keeps the base still.
    p.x += 0.1F * std::sin(p.y * 4) * Ramp(-0.4F, 0.8F, p.y);
    const float core = Line(p, {0, -0.48F}, {0, 0.3F}, 0.32F, 0);
    return {Inside(Line(p, {0, -0.36F}, {0, 0.96F}, 0.58F, 0)), 1, 0.65F * Inside(core)};
}

StampTexel Drop(Vec2 p) {
    return Edged(Line(p, {0, -0.36F}, {0, 0.94F}, 0.58F, 0.02F), Inside(Circle(p, {-0.18F, -0.28F}, 0.14F)));
}

StampTexel Leaf(Vec2 p) {
    // Mirroring makes this the overlap of two circles, a pointed shape 0.5 to each side and about
    // 0.95 up and down.
    return {Inside(Circle({std::abs(p.x), p.y}, {-0.65F, 0}, 1.15F)), p.x < 0 ? 1 : 0.78F};
}

StampTexel Snow(Vec2 p) {
    // One arm and one twig suffice: the folding makes six arms, each with twigs on both sides.
    const Vec2 q = Spoke(p, 6);
    return Hot(std::min(Line(q, {}, {0, 0.85F}, 0.11F, 0.09F), Line(q, {0, 0.45F}, {0.24F, 0.68F}, 0.08F, 0.07F)),
               0.05F);
}

StampTexel Bolt(Vec2 p) {
    // Each point is used with its opposite too, so the bolt looks the same after half a turn.
    const Vec2 knee(-0.35F, -0.08F), tip(0.3F, 0.96F);
    return Hot(std::min({Line(p, knee, tip, 0.2F, 0), Line(p, knee, -knee, 0.2F, 0.2F), Line(p, -knee, -tip, 0.2F, 0)}),
               0.1F);
}

StampTexel Slash(Vec2 p) {
    const float outer = Circle(p, {}, 0.95F);
    // Cuts a lower circle out of the disc, which leaves a crescent from 0.6 to 0.95 at the top;
    // its outer part, from 0.8, is white.
    return {Inside(std::max(outer, -Circle(p, {0, -0.4F}, 1))), 1, Inside(-Circle(p, {0, -0.26F}, 1.06F))};
}

StampTexel Rune(Vec2 p) {
    const Vec2 petal = Spoke(p, 8), bead = Spoke(p, 16);
    const float lines =
        std::min({Band(p, 0.93F, 0.025F), Band(p, 0.7F, 0.014F), Band(p, 0.2F, 0.014F),
                  Circle(bead, {0, 0.81F}, 0.045F), Line(petal, {0, 0.68F}, {0.14F, 0.34F}, 0.018F, 0.018F)});
    return {std::max(Inside(lines), Disc(p).alpha * 0.22F), 1, 0.55F * Inside(lines)};
}

StampTexel Swirl(Vec2 p) {
    const float radius = glm::length(p);
    // Three arms, wound further with the radius. The jump in atan2 counts as three whole turns
    // here, so no seam shows.
    const float arm = std::sin(std::atan2(p.y, p.x) * 3 + radius * 8);
    return {Ramp(0, 0.3F, arm) * Ramp(1, 0.8F, radius) * Ramp(0.1F, 0.5F, radius), 1, Ramp(0.8F, 0.95F, arm)};
}

StampTexel Bubble(Vec2 p) {
    const float shine = Inside(Circle(p, {-0.36F, 0.4F}, 0.17F));
    return {std::max(shine, Disc(p).alpha * (0.2F + 0.7F * Ramp(0.6F, 0.92F, glm::length(p)))), 1, shine};
}

StampTexel Beam(Vec2 p) {
    // Fades to the sides and towards the top; the last ramp softens the bottom end.
    return {Ramp(1, 0.4F, std::abs(p.x)) * Ramp(1, -0.5F, p.y) * Ramp(-1, -0.88F, p.y), 1,
            Ramp(0.45F, 0.1F, std::abs(p.x))};
}

// Find returns pointers into this table, which lasts as long as the program. Names should differ,
// since the first match is taken.
const Stamp kStamps[] = {
    {"soft", Soft},     {"shadow", Shadow}, {"disc", Disc},     {"ring", Ring},       {"orb", Orb},
    {"square", Square}, {"glow", Glow},     {"shock", Shock},   {"marker", Marker},   {"star", FivePoints},
    {"streak", Streak}, {"plus", Plus},     {"heart", Heart},   {"chevron", Chevron}, {"shard", Shard},
    {"rays", Rays},     {"spark", Spark},   {"burst", Burst},   {"smoke", Smoke},     {"flame", Flame},
    {"drop", Drop},     {"leaf", Leaf},     {"snow", Snow},     {"bolt", Bolt},       {"slash", Slash},
    {"rune", Rune},     {"swirl", Swirl},   {"bubble", Bubble}, {"beam", Beam},       {"badge", Badge},
};

}  // namespace

const Stamp* Stamp::Find(std::string_view name) {
    const auto found = std::ranges::find(kStamps, name, &Stamp::name);
    return found != std::end(kStamps) ? found : nullptr;
}

const Stamp& Stamp::Named(const Json& name) {
    const Stamp* stamp = Find(name.As<std::string>());
    if (!stamp) name.Fail("no such stamp");
    return *stamp;
}

}  // namespace Engine
