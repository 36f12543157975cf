#pragma once

#include "platform/math/color.h"
#include "platform/math/random.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

/// Dust, smoke, sparks or flames: soft discs that rise from the object, drift and fade.
///
/// Particles are only for show, so they move only when the emitter is drawn: off screen, or with no window,
/// it costs nothing. The renderer catches up on the time that was skipped.
class ParticleEmitter : public Component, public Registered<ParticleEmitter> {
public:
    struct Particle {
        Vector3 origin;
        Vector3 velocity;
        double birth;
        float lifetime;
        float scale;
    };
    /// How a particle looks at one moment.
    struct Puff {
        Vector3 position;
        float size;
        Color color;
    };

    void Describe(Fields& fields) override;

    /// Lets off `burst` particles again, as enabling does.
    void Play();

    /// Brings the particles up to the present and lists them, oldest first.
    std::vector<Puff> Simulate();
    /// No particle gets further from where it set out.
    float Reach() const;

    float rate = 0;  // particles a second
    int burst = 0;
    float lifetime = 1;
    float radius = 0;              // of the level disc that they start from
    Vector3 velocity = {0, 1, 0};  // turns with the object
    float spread = 0.3f;           // the largest random speed on top of that
    Vector3 acceleration;
    float start_size = 0.3f;
    float end_size = 0.6f;
    Color start_color;
    Color end_color = {1, 1, 1, 0};
    bool glowing = false;  // shines by itself, and brightens what is behind it

private:
    void OnEnable() override;

    void Emit(double birth);
    Puff Look(const Particle& particle, float age) const;

    std::vector<Particle> particles;
    Random random;
    double emitted_until = 0;
    double burst_time = 0;
    bool burst_due = false;
};

}  // namespace Marrowvale
