// Emits particles and draws them. A frame only notes the new ones; where a particle is follows from its age and is
// worked out when it is drawn, so a system that nobody sees costs next to nothing. It draws on `CosmeticRandom`.
//
// Its node's scale scales it. It forgets everything when it becomes inactive, so it comes back clean from a pool.
#pragma once

#include <memory>

#include "Engine/render/Renderer.h"

namespace Engine {

struct ParticleRecipe;
struct Quad;

class ParticleSystem final : public Renderer {
public:
    struct Settings {
        std::shared_ptr<const ParticleRecipe> recipe;
        Material material{Shader::kParticle};

        static Settings Read(const Json& json);
    };

    explicit ParticleSystem(const Settings& settings) : Renderer(settings.material), m_recipe(settings.recipe) {}

    // These three also act on the systems of the active nodes below.

    /// Starts from the beginning; the particles that are alive live on.
    void Play();
    /// Emits no more; the particles that are alive live on.
    void Stop();
    /// Removes the particles.
    void Clear();

    /// Still emitting, or some particle is alive.
    bool IsPlaying() const { return m_emitting || !m_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    /// The seconds of one round, without the start delay.
    float Duration() const;
    float StartDelay() const;
    bool Loops() const;

    std::optional<Bounds> WorldBounds() const override;
    void Submit(RenderPass& pass) const override;

private:
    friend struct ParticleStage;

    /// As it was at its birth, in the system's own space.
    struct Particle {
        Vec3 position, velocity;
        /// Where the system was.
        Vec3 origin;
        Quat heading;
        double birth;
        float life, size, angle, spin;
        int tint;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Restart();
    void Step(float seconds);
    /// Emits what is due from `from` up to but not including `to`, in seconds since the start delay ended.
    void EmitBetween(double from, double to);
    /// `age` is how long before the end of this step it was due.
    void Emit(double age, double stepLength);
    Quad Place(const Particle& particle, float age, float scale, const RenderPass& pass) const;

    std::shared_ptr<const ParticleRecipe> m_recipe;
    std::vector<Particle> m_particles;
    double m_clock = 0;
    double m_startedAt = 0;
    bool m_emitting = false;
    /// Where it stood at the last step, so that a fast trail has no gaps.
    std::optional<Vec3> m_lastOrigin;
};

}  // namespace Engine
