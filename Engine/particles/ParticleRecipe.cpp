/*
 * Builds a ParticleRecipe from a JSON template and works out the values that the template leaves
 * implicit. `Read` takes the motion first, since the timing needs the longest life for its default
 * duration. The look comes last and hands back the growth from which `Read`, at the end, derives
 * the reach.
 */
#include "Engine/particles/ParticleRecipe.h"

#include "Engine/core/Json.h"
#include "Engine/render/Palette.h"
#include "Engine/render/Stamp.h"

namespace Engine {
namespace {

/// How long a stream flows when its template does not say.
constexpr float kStreamSeconds = 0.5F;

Curve OverLife(std::span<const float> values) {
    return Curve::Even(values, 1, Curve::Ends::Moving);
}

void ReadMotion(const Json& json, ParticleRecipe& recipe) {
    using enum ParticleRecipe::Source;
    json.Read("from", recipe.source,
              {{"cone", Cone}, {"sphere", Sphere}, {"dome", Dome}, {"circle", Circle}, {"ring", Ring}, {"box", Box}});
    json.Read("radius", recipe.radius);
    json.Read("spread", recipe.spread);
    json.Read("box", recipe.box);
    json.Read("life", recipe.life);
    // Drawing divides a particle's age by its life, so a life of 0 must not get through.
    if (recipe.life[0] <= 0 || recipe.life[1] < recipe.life[0]) json.Fail("a life must be above 0, the least first");
    json.Read("speed", recipe.speed);
    json.Read("velocity", recipe.velocity);
    json.Read("gravity", recipe.gravity);
    json.Read("drag", recipe.drag);
    json.Read("orbit", recipe.orbit);
    json.Read("world", recipe.inWorld);
}

void ReadTiming(const Json& json, ParticleRecipe& recipe) {
    json.Read("delay", recipe.startDelay);
    json.Read("loop", recipe.loop);
    json.Read("playOnEnable", recipe.playOnEnable);
    json.Read("rate", recipe.rate);
    if (const auto burst = json.Find("burst")) {
        // A plain number is one burst at the start: 12 becomes (0, 12). Otherwise it is a list of
        // (time, count).
        recipe.bursts = burst->IsNumber() ? std::vector{Vec2(0, burst->As<int>())} : burst->As<std::vector<Vec2>>();
    }
    // By default a round lasts until the last particle born has died. With a burst at 0.2, lives
    // up to 1 and no rate that is 1.2 seconds; with a rate the stream's 0.5 wins over 0.2 and
    // gives 1.5.
    float lastBirth = recipe.rate > 0 ? kStreamSeconds : 0;
    for (const Vec2 burst : recipe.bursts) lastBirth = std::max(lastBirth, burst[0]);
    recipe.duration = json.Get("duration", lastBirth + recipe.life[1]);
    if (recipe.duration <= 0) json.Fail("the duration must be above 0");
    // A stream without a loop ends one longest life before the round does, so a shorter round
    // would leave it no time to emit.
    if (recipe.rate > 0 && !recipe.loop && recipe.duration <= recipe.life[1])
        json.Fail("the duration must exceed the life");
}

/// Returns the largest value of "grow".
float ReadLook(const Json& json, ParticleRecipe& recipe) {
    using enum ParticleRecipe::Facing;
    const Palette palette = Palette::Shared().With(json);
    recipe.stamp = json.Has("stamp") ? &Stamp::Named(json["stamp"]) : Stamp::Find("soft");
    json.Read("facing", recipe.facing,
              {{"camera", Camera}, {"velocity", Velocity}, {"ground", Ground}, {"upright", Upright}});
    // The default depends on the facing, which must have been read by now.
    recipe.onTop = json.Get("onTop", recipe.facing == Camera || recipe.facing == Velocity);
    json.Read("size", recipe.size);
    json.Read("aspect", recipe.aspect);
    json.Read("angle", recipe.angle);
    json.Read("spin", recipe.spin);
    json.Read("additive", recipe.additive);
    if (const auto alpha = json.Find("alpha")) recipe.alpha = OverLife(Curve::ReadValues(*alpha));
    if (const auto color = json.Find("color")) recipe.color = ColorCurve(palette.ReadList(*color), OverLife);
    if (const auto tints = json.Find("tints")) recipe.tints = palette.ReadList(*tints);
    if (!json.Has("grow")) return 1;
    const std::vector<float> grow = Curve::ReadValues(json["grow"]);
    recipe.grow = OverLife(grow);
    return std::ranges::max(grow);
}

}  // namespace

ParticleRecipe ParticleRecipe::Read(const Json& json) {
    ParticleRecipe recipe;
    ReadMotion(json, recipe);
    ReadTiming(json, recipe);
    // The longer side at its largest: a size of 2 with an aspect of 0.5 counts as 2, with an
    // aspect of 3 as 6.
    const float largest = ReadLook(json, recipe) * recipe.size[1] * std::max(recipe.aspect, 1.0F);

    const float life = recipe.life[1];
    const float fastest = std::max(std::abs(recipe.speed[0]), std::abs(recipe.speed[1])) + glm::length(recipe.velocity);
    // The way flown in the longest life, v * t + g * t * t / 2, on top of the birthplace's own
    // extent. Speed 3, gravity 10 and life 2 give (3 + 10) * 2 = 26. Drag is left out because it
    // only shortens the way.
    recipe.reach =
        largest + recipe.radius + glm::length(recipe.box) / 2 + (fastest + std::abs(recipe.gravity) * life / 2) * life;
    return recipe;
}

}  // namespace Engine
