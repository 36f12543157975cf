/*
 * Works out an emitter's particles when they are asked for. `Play` only notes a burst; `Simulate`
 * lets it off, adds the steady stream that is due, drops particles whose life is over and has
 * `Look` place the rest. `Look` computes a position directly from the age, so a long gap needs no
 * steps in between.
 */
#include "platform/render/particle_emitter.h"

#include <bit>

#include "platform/resource/fields.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace Marrowvale {
namespace {

constexpr float kShortestLife = 0.7f;  // of `lifetime`
constexpr float kSizeVariation = 0.25f;
constexpr float kFadeIn = 0.12f;  // of a particle's life

/// Emitters that start together still differ, since they stand apart.
std::uint64_t SeedAt(Vector3 position) {
    return std::uint64_t{std::bit_cast<std::uint32_t>(position.x)} << 32 ^
           std::bit_cast<std::uint32_t>(position.z) ^ static_cast<std::uint64_t>(Time::Frame());
}

}  // namespace

void ParticleEmitter::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("rate", rate);
    fields("burst", burst);
    fields("lifetime", lifetime);
    fields("radius", radius);
    fields.Check(radius >= 0, "radius", "a radius of 0 or more");
    fields("velocity", velocity);
    fields("spread", spread);
    fields("acceleration", acceleration);
    fields("start_size", start_size);
    fields.Check(start_size >= 0, "start_size", "a size of 0 or more");
    fields("end_size", end_size);
    fields.Check(end_size >= 0, "end_size", "a size of 0 or more");
    fields("start_color", start_color);
    fields("end_color", end_color);
    fields("glowing", glowing);
    fields.Check(lifetime > 0, "lifetime", "a time above 0");
    fields.Operation("Play", this, &ParticleEmitter::Play);
}

void ParticleEmitter::Play() {
    // Calls made before the next `Simulate` merge into one burst, born at the time of the last
    // call.
    burst_time = Scene::Now();
    burst_due = true;
}

// By the scene's clock, so that the puffs of a held scene hang where they are.
std::vector<ParticleEmitter::Puff> ParticleEmitter::Simulate() {
    const double now = Scene::Now();
    if (std::exchange(burst_due, false)) {
        for (int i = 0; i < burst; ++i) Emit(burst_time);
    }
    if (rate > 0) {
        const double interval = 1.0 / rate;
        // Nothing born more than a lifetime ago can still live, so a long gap is cut short. At a
        // rate of 10 and a lifetime of 1, an emitter unseen for 60 seconds makes about 10
        // particles, not 600.
        emitted_until = std::max(emitted_until, now - lifetime);
        while (emitted_until + interval <= now) Emit(emitted_until += interval);
    } else {
        // Keeps up with the clock, so that raising the rate later releases no backlog.
        emitted_until = now;
    }
    std::erase_if(particles,
                  [now](const Particle& particle) { return now - particle.birth >= particle.lifetime; });

    std::vector<Puff> puffs;
    puffs.reserve(particles.size());
    for (const Particle& particle : particles)
        puffs.push_back(Look(particle, static_cast<float>(now - particle.birth)));
    return puffs;
}

float ParticleEmitter::Reach() const {
    // Adds up the speeds as if they all pointed the same way. The defaults give (1 + 0.3 + 0) * 1
    // = 1.3, and with the end size of 0.6 a reach of 1.9 at scale 1.
    const float travel = (velocity.Length() + spread + acceleration.Length() * lifetime / 2) * lifetime;
    return (radius + travel + std::max(start_size, end_size)) * std::abs(Object().World().scale.y);
}

void ParticleEmitter::OnEnable() {
    particles.clear();
    random.Seed(SeedAt(Position()));
    emitted_until = Scene::Now();
    Play();
}

void ParticleEmitter::Emit(double birth) {
    const Transform& place = Object().World();
    const Vector2 start = random.InsideCircle(radius);
    // A corner of this cube, such as (1, 1, 1), is 1.73 long; the clamp below keeps the random
    // speed within `spread`.
    const Vector3 heading{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    // Origin and velocity are fixed in the world at birth, so a particle does not follow its
    // object when that moves or turns.
    particles.push_back({
        .origin = place.TransformPoint({start.x, 0, start.y}),
        .velocity = place.rotation * velocity + ClampLength(heading, 1) * spread,
        .birth = birth,
        .lifetime = lifetime * random.Range(kShortestLife, 1.0f),
        .scale = random.Range(1 - kSizeVariation, 1 + kSizeVariation),
    });
}

ParticleEmitter::Puff ParticleEmitter::Look(const Particle& particle, float age) const {
    const float scale = std::abs(Object().World().scale.y);
    const float progress = age / particle.lifetime;
    Color color = Lerp(start_color, end_color, progress);
    // Without a burst, particles fade in over the first 12% of their life. With one, they show at
    // full strength from the start.
    if (burst == 0) color.a *= Clamp01(progress / kFadeIn);
    return {particle.origin + (particle.velocity + acceleration * (age / 2)) * (age * scale),
            Lerp(start_size, end_size, progress) * particle.scale * scale, color};
}

}  // namespace Marrowvale
