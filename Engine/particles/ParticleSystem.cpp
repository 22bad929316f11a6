/*
 * Stores each particle as it was at birth and computes its place, size and color from its age when
 * it is drawn. Once a frame `ParticleStage` steps the systems that are active and playing: `Step`
 * advances the clock, emits what fell due in between and drops the dead. `Submit` then runs the
 * living through `Place` and hands them to the stamp painter. Births and ages are all measured on
 * `m_clock`, which moves only in `Step`.
 */
#include "Engine/particles/ParticleSystem.h"

#include <glm/gtc/quaternion.hpp>

#include "Engine/core/LiveList.h"
#include "Engine/core/Random.h"
#include "Engine/core/System.h"
#include "Engine/core/Time.h"
#include "Engine/particles/ParticleRecipe.h"
#include "Engine/render/RenderPass.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Runtime.h"

namespace Engine {
namespace {

// For each system. Once it is full, `Emit` drops new births and leaves the living alone.
constexpr std::size_t kMostParticles = 500;

float Pick(ParticleRecipe::Range range) {
    return CosmeticRandom().Range(range[0], range[1]);
}

/// A place of birth and a direction.
Ray PickSource(const ParticleRecipe& recipe) {
    RandomGenerator& random = CosmeticRandom();
    const float around = glm::radians(random.Range(0.0F, 360.0F)), spread = glm::radians(recipe.spread);
    const Vec3 out(std::cos(around), 0, std::sin(around));
    // The root spreads births evenly over a disc's area: the inner half of the radius holds a
    // quarter of the area, and only values below 0.25 land there.
    const float within = std::sqrt(random.Value());
    const auto raised = [&](float angle) { return out * std::cos(angle) + kUp * std::sin(angle); };
    const auto fromCenter = [&](Vec3 direction) { return Ray{direction * recipe.radius, direction}; };

    using enum ParticleRecipe::Source;
    switch (recipe.source) {
        // The same `within` sets place and tilt, so particles go straight up in the middle and
        // lean out by the full spread at the rim. With a spread of 30 degrees, one born halfway
        // out leans by 15.
        case Cone: return {out * within * recipe.radius, raised(glm::radians(90.0F) - spread * within)};
        // An even choice of height, not of angle, covers a sphere evenly; an even angle would
        // crowd the poles. The dome does the same with the upper half.
        case Sphere: return fromCenter(raised(std::asin(random.Range(-1.0F, 1.0F))));
        case Dome: return fromCenter(raised(std::asin(random.Value())));
        case Circle: return {out * within * recipe.radius, raised(spread)};
        case Ring: return {out * recipe.radius, raised(spread)};
        case Box: break;
    }
    // The box is centered on the system, and everything in it leaves upward.
    return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5F) * recipe.box, kUp};
}

}  // namespace

struct ParticleStage {
    ParticleStage() {
        OnStage(FrameStage::Particles, [this] {
            systems.ForEach([seconds = Time::Delta()](ParticleSystem& system) {
                // A stopped system still counts as playing while particles live, so they age and
                // get removed. After that its clock stands still.
                if (system.IsPlaying() && system.IsActive()) system.Step(seconds);
            });
        });
    }

    LiveList<ParticleSystem> systems;
};

ParticleSystem::Settings ParticleSystem::Settings::Read(const Json& json) {
    Settings settings{std::make_shared<const ParticleRecipe>(ParticleRecipe::Read(json))};
    settings.material.ReadOverrides(json);
    return settings;
}

float ParticleSystem::Duration() const {
    return m_recipe->duration;
}

float ParticleSystem::StartDelay() const {
    return m_recipe->startDelay;
}

bool ParticleSystem::Loops() const {
    return m_recipe->loop;
}

void ParticleSystem::OnCreate() {
    Renderer::OnCreate();
    System<ParticleStage>().systems.Add(this);
}

void ParticleSystem::OnEnable() {
    if (m_recipe->playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    m_emitting = false;
    m_particles.clear();
}

void ParticleSystem::Play() {
    for (auto* system : GetNode().GetComponentsInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    for (auto* system : GetNode().GetComponentsInChildren<ParticleSystem>()) system->m_emitting = false;
}

void ParticleSystem::Clear() {
    for (auto* system : GetNode().GetComponentsInChildren<ParticleSystem>()) system->m_particles.clear();
}

void ParticleSystem::Restart() {
    m_emitting = true;
    // The clock is not set back, because the births of particles still alive are measured on it.
    m_startedAt = m_clock;
    // Otherwise the first births would be strewn between here and wherever the system stood when
    // it last ran.
    m_lastOrigin.reset();
}

void ParticleSystem::Step(float seconds) {
    // Negative during the start delay. With a delay of 1, a step of 0.2 from clock 0.9 covers -0.1
    // to 0.1.
    const double from = m_clock - m_startedAt - m_recipe->startDelay;
    m_clock += seconds;
    if (m_emitting) EmitBetween(from, m_clock - m_startedAt - m_recipe->startDelay);
    // Only after emitting, which needs the place of the step before.
    if (m_recipe->inWorld) m_lastOrigin = GetNode().Position();
    // Comes after emitting, so a particle that was born and died within one long step goes too.
    // What remains is younger than its life and keeps its order, on which `WorldBounds` relies.
    std::erase_if(m_particles, [this](const Particle& particle) { return m_clock - particle.birth >= particle.life; });
}

void ParticleSystem::EmitBetween(double from, double to) {
    const ParticleRecipe& recipe = *m_recipe;
    const double begin = std::max(from, 0.0), length = recipe.duration;
    // A step may cross into later rounds. With a loop of 2 seconds, a step from 1.9 to 2.1 visits
    // rounds 0 and 1, and a burst at 0 fires at 2.0 with an age of 0.1.
    const double lastRound = recipe.loop ? std::floor(to / length) : 0;
    for (double round = std::floor(begin / length); round <= lastRound; ++round) {
        for (const Vec2 burst : recipe.bursts) {
            const double time = round * length + burst[0];
            // The end is left to the next step, so a burst right on the border fires once.
            if (time < from || time >= to) continue;
            // A fraction counts as a whole particle: 2.5 emits 3.
            for (float count = burst[1]; count > 0; --count) Emit(to - time, to - from);
        }
    }
    const double streamEnd = recipe.loop ? to : std::min<double>(to, length - recipe.life[1]);
    // Births lie on a fixed grid of 1 / rate, so the frame rate does not change their number. At a
    // rate of 10, a step from 0.25 to 0.42 takes indices 3 and 4, born at 0.3 and 0.4. A rate of 0
    // runs no turn, so nothing is divided by it.
    for (double index = std::ceil(begin * recipe.rate); index < streamEnd * recipe.rate; ++index) {
        Emit(to - index / recipe.rate, to - from);
    }
    m_emitting = recipe.loop || to < length;
}

void ParticleSystem::Emit(double age, double stepLength) {
    if (m_particles.size() >= kMostParticles) return;
    const ParticleRecipe& recipe = *m_recipe;
    const Ray source = PickSource(recipe);
    const Vec3 origin = GetNode().Position();
    // The origin is blended back along the last step by the particle's age. If the node went from
    // x = 0 to x = 4 in 0.1 seconds, a particle due 0.025 before the end starts at x = 3. Without
    // a last origin it starts where the node is now.
    m_particles.push_back({.position = source.origin,
                           .velocity = source.direction * Pick(recipe.speed) + recipe.velocity,
                           .origin = Lerp(origin, m_lastOrigin.value_or(origin), static_cast<float>(age / stepLength)),
                           .heading = recipe.inWorld ? GetNode().Rotation() : kNoRotation,
                           .birth = m_clock - age,
                           .life = Pick(recipe.life),
                           .size = Pick(recipe.size),
                           .angle = Pick(recipe.angle),
                           .spin = Pick(recipe.spin),
                           .tint = CosmeticRandom().Range(0, static_cast<int>(recipe.tints.size()))});
}

std::optional<Renderer::Bounds> ParticleSystem::WorldBounds() const {
    if (m_particles.empty()) return std::nullopt;
    const Vec3 center = GetNode().Position();
    // The first particle comes from the oldest step that still has one alive, so its origin tells
    // how far the trail reaches back.
    const float trail = m_recipe->inWorld ? glm::distance(center, m_particles.front().origin) : 0;
    return Bounds{center, m_recipe->reach * std::abs(GetNode().WorldScale().x) + trail};
}

Quad ParticleSystem::Place(const Particle& particle, float age, float scale, const RenderPass& pass) const {
    const ParticleRecipe& recipe = *m_recipe;
    const Quat heading = recipe.inWorld ? particle.heading : GetNode().Rotation();
    // The orbit turns the whole path by the age, not just the velocity.
    const Quat turn = recipe.orbit != 0 ? heading * AngleAxis(recipe.orbit * age, kUp) : heading;
    const float slowing = std::exp(-recipe.drag * age);
    // The integral of the slowing speed: with a drag of 2, one second carries a particle as far as
    // 0.43 seconds at full speed. Without drag the formula would divide by 0.
    const float coasted = recipe.drag > 0 ? (1 - slowing) / recipe.drag : age;
    // Gravity is subtracted after the turn, so particles fall straight down however the node is
    // tilted. Drag does not slow this part.
    const Vec3 offset =
        turn * (particle.position + particle.velocity * coasted) - kUp * (recipe.gravity * age * age / 2);
    const Vec3 origin = recipe.inWorld ? particle.origin : GetNode().Position();

    Quad quad = pass.Billboard(origin + offset * scale, 1);
    float angle = glm::radians(particle.angle + particle.spin * age);
    if (recipe.facing == ParticleRecipe::Facing::Velocity) {
        const Vec3 velocity = turn * particle.velocity * slowing - kUp * (recipe.gravity * age);
        // The angle from the picture's up to the velocity as seen on the screen: moving to the
        // right gives 90 degrees, and the turn below then lays `up` along the right.
        angle += std::atan2(glm::dot(velocity, quad.right), glm::dot(velocity, quad.up));
    } else if (recipe.facing == ParticleRecipe::Facing::Ground) {
        quad = {quad.center + kUp * StampPainter::kGroundLift, heading * kRight, heading * kForward};
    } else if (recipe.facing == ParticleRecipe::Facing::Upright) {
        quad.up = kUp;
    }

    // The quad's sides are measured from its center, hence half: size 2, grown by 1.5 at scale 1,
    // gives 1.5.
    const float half = particle.size * recipe.grow.At(age / particle.life) * scale / 2;
    const float cos = std::cos(angle), sin = std::sin(angle);
    quad = {quad.center, (quad.right * cos - quad.up * sin) * half,
            (quad.up * cos + quad.right * sin) * half * recipe.aspect};
    // Stands the picture on its lower edge. `up` must already have its final length, half the
    // height.
    if (recipe.facing == ParticleRecipe::Facing::Upright) quad.center += quad.up;
    return quad;
}

void ParticleSystem::Submit(RenderPass& pass) const {
    if (m_particles.empty()) return;
    const ParticleRecipe& recipe = *m_recipe;
    // A texture set on the material goes before the recipe's stamp, which also steps in when no
    // such texture is found.
    const Texture* picture = material.mainTexture.empty() ? nullptr : pass.stamps.TextureOf(material.mainTexture);
    const StampPainter::Style style{.texture = picture ? picture : &pass.stamps.TextureOf(*recipe.stamp),
                                    .onTop = recipe.onTop,
                                    .additive = recipe.additive};
    const Color tint = material.GetColor(Property::kColor, kWhite);
    const float scale = std::abs(GetNode().WorldScale().x);
    for (const Particle& particle : m_particles) {
        const auto age = static_cast<float>(m_clock - particle.birth);
        const float share = age / particle.life;
        const Color color = tint * recipe.tints[particle.tint] * recipe.color.At(share);
        pass.stamps.Add(Place(particle, age, scale, pass), {Vec3(color), color.a * recipe.alpha.At(share)}, style);
    }
}

}  // namespace Engine
