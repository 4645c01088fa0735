/*
 * Simulates one particle effect on the CPU and turns it into camera-facing triangles. Play and
 * Emit only queue bursts; Update ages and removes particles, then spawns the queued ones and those
 * due by rate. AppendQuads draws with the transform that the last Update was given, so Update
 * should come first in a frame. Particles are stored in world space or in the emitter's space as
 * the settings say, and spawning, the floor test and drawing depend on that choice.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

// The random state comes from the seed alone, so emitters with the same seed start from the same
// sequence.
ParticleEmitter::ParticleEmitter(ParticleSettings settings, std::uint32_t seed)
    : settings_(std::move(settings)),
      rng_(0x9E3779B97F4A7C15ull ^ (static_cast<std::uint64_t>(seed) * 0xD1B54A32D192ED03ull)) {}

float ParticleEmitter::Random01() {
    // splitmix64: tiny, fast and the same on every platform.
    std::uint64_t z = (rng_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the result lies in 0 up to but not including 1 and
    // cannot round up to 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1u << 24);
}

// Restarts the clock but keeps live particles. The burst is added to what is already queued and
// appears at the next Update.
void ParticleEmitter::Play() {
    emitting_ = true;
    time_ = 0.0f;
    emitDebt_ = 0.0f;
    pendingBurst_ += settings_.burst;
}

// Live particles play out their lives, and a burst already queued is still spawned.
void ParticleEmitter::Stop() { emitting_ = false; }

void ParticleEmitter::Clear() {
    emitting_ = false;
    pendingBurst_ = 0;
    particles_.clear();
}

void ParticleEmitter::Emit(int n) { pendingBurst_ += std::max(0, n); }

void ParticleEmitter::Spawn(const glm::mat4& m) {
    // At the limit the request is dropped; callers still count it as served, so no backlog bursts
    // out once room is free.
    if (static_cast<int>(particles_.size()) >= settings_.maxParticles) return;
    const ParticleSettings& s = settings_;
    glm::vec3 local(0.0f);
    switch (s.shape) {
    case EmitShape::Point: break;
    case EmitShape::Sphere: {
        // A uniform height u gives directions spread evenly over the sphere. The cube root evens
        // out the volume: half the radius holds an eighth of it, and a draw of 0.125 lands at 0.5.
        const float u = Random(-1.0f, 1.0f), a = Random(0.0f, 2.0f * kPi), r = s.shapeSize.x * std::cbrt(Random01());
        const float q = std::sqrt(std::max(0.0f, 1.0f - u * u));
        local = glm::vec3(q * std::cos(a), u, q * std::sin(a)) * r;
        break;
    }
    case EmitShape::Box:
        local = glm::vec3(Random(-0.5f, 0.5f), Random(-0.5f, 0.5f), Random(-0.5f, 0.5f)) * s.shapeSize;
        break;
    case EmitShape::Disc: {
        // The square root spreads points evenly by area: a draw of 0.25 lands at half the radius,
        // which encloses a quarter of the disc.
        const float a = Random(0.0f, 2.0f * kPi), r = s.shapeSize.x * std::sqrt(Random01());
        local = glm::vec3(std::cos(a) * r, 0.0f, std::sin(a) * r);
        break;
    }
    }
    // A random direction inside the spread cone around the configured direction.
    glm::vec3 dir = glm::length(s.direction) > 1e-6f ? glm::normalize(s.direction) : glm::vec3(0, 1, 0);
    const float spread = glm::radians(std::clamp(s.spreadDegrees, 0.0f, 180.0f));
    // Drawing the cosine evenly covers the cone's cap evenly, where an even angle would crowd the
    // axis. A spread of 0 gives exactly the direction, 180 the whole sphere.
    const float cosT = 1.0f - Random01() * (1.0f - std::cos(spread));
    const float sinT = std::sqrt(std::max(0.0f, 1.0f - cosT * cosT));
    const float phi = Random(0.0f, 2.0f * kPi);
    // The helper must not be parallel to the direction, or the cross product would vanish and
    // could not be normalized.
    const glm::vec3 helper = std::fabs(dir.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 t1 = glm::normalize(glm::cross(dir, helper));
    const glm::vec3 t2 = glm::cross(dir, t1);
    const glm::vec3 localDir = dir * cosT + (t1 * std::cos(phi) + t2 * std::sin(phi)) * sinT;

    Particle p;
    const float speed = Random(s.speedMin, s.speedMax);
    // World-space particles are placed once and stay behind when the emitter moves; the others
    // follow it, since AppendQuads applies its transform. The 3x3 part leaves out translation but
    // lets the emitter's scale affect the speed.
    if (s.worldSpace) {
        p.position = glm::vec3(m * glm::vec4(local, 1.0f));
        p.velocity = glm::mat3(m) * localDir * speed;
    } else {
        p.position = local;
        p.velocity = localDir * speed;
    }
    // The minimum keeps the age / lifetime division in AppendQuads valid.
    p.lifetime = std::max(0.01f, Random(s.lifetimeMin, s.lifetimeMax));
    p.sizeScale = 1.0f + Random(-s.sizeJitter, s.sizeJitter);
    p.rotation = Random(0.0f, 2.0f * kPi);
    p.spin = Random(s.spinMin, s.spinMax);
    p.phase = Random(0.0f, 2.0f * kPi);
    particles_.push_back(p);
}

void ParticleEmitter::Update(float dt, const glm::mat4& emitterToWorld) {
    lastTransform_ = emitterToWorld;
    // Written as a negated test so that NaN counts as 0 along with negative steps. Queued bursts
    // are spawned even on a zero step.
    if (!(dt > 0.0f)) dt = 0.0f;
    dt = std::min(dt, 0.25f); // a long hitch must not explode the simulation
    const ParticleSettings& s = settings_;

    // Age and move the live particles.
    const float dragFactor = std::max(0.0f, 1.0f - s.drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        // The position uses the velocity just updated. The drag factor is held at 0 or more, so
        // strong drag stops a particle instead of reversing it: drag 2 over 0.1 s leaves 80% of
        // the speed.
        p.velocity = (p.velocity + s.gravity * dt) * dragFactor;
        p.position += p.velocity * dt;
        if (s.wobble > 0.0f) {
            const float w = std::sin(p.age * 4.0f + p.phase) * s.wobble * dt;
            p.position.x += w;
            p.position.z += std::cos(p.age * 3.3f + p.phase) * s.wobble * dt;
        }
        p.rotation += p.spin * dt;
    }
    // Removal comes before spawning, so places freed in this step can be refilled at once. The
    // floor height is compared in the space the particles are stored in.
    std::erase_if(particles_, [&](const Particle& p) { return p.age >= p.lifetime || p.position.y < s.floorY; });

    // Emit.
    while (pendingBurst_ > 0) {
        // Runs whether or not the emitter is playing, which lets Emit work on a stopped one. New
        // particles start at age 0 and first move at the next Update.
        Spawn(emitterToWorld);
        --pendingBurst_;
    }
    if (emitting_) {
        time_ += dt;
        // Fractions carry over between frames: a rate of 25 over 0.1 s owes 2.5, spawns two and
        // keeps 0.5, so the rate holds at different frame rates.
        emitDebt_ += s.rate * dt;
        while (emitDebt_ >= 1.0f) {
            Spawn(emitterToWorld);
            emitDebt_ -= 1.0f;
        }
        if (time_ >= s.duration) {
            if (s.looping) {
                // Subtracting instead of resetting keeps the overshoot: with a duration of 2, a
                // time of 2.1 goes on from 0.1. The new burst waits for the next Update.
                time_ -= std::max(s.duration, 1e-3f);
                pendingBurst_ += s.burst;
            } else {
                emitting_ = false;
            }
        }
    }
}

void ParticleEmitter::AppendQuads(const glm::vec3& right, const glm::vec3& up, const glm::vec4& uv,
                                  std::vector<ParticleVertex>& out) const {
    const ParticleSettings& s = settings_;
    const glm::mat4& m = lastTransform_;
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const std::uint32_t rgba = s.colorOverLifetime.Evaluate(t).ToRgba();
        // The low byte is alpha; a fully clear particle would cost six vertices and show nothing.
        if ((rgba & 0xFFu) == 0) continue;
        // Halved because the axes run from the centre to the edges, while the settings give the
        // full size.
        const float size = (s.sizeStart + (s.sizeEnd - s.sizeStart) * t) * p.sizeScale * 0.5f;
        const glm::vec3 centre = s.worldSpace ? p.position : glm::vec3(m * glm::vec4(p.position, 1.0f));
        glm::vec3 ax, ay;
        if (s.stretch > 0.0f && glm::length(p.velocity) > 1e-4f) {
            // Streaks: long axis along the on-screen velocity.
            const glm::vec3 v = s.worldSpace ? p.velocity : glm::mat3(m) * p.velocity;
            glm::vec2 sv(glm::dot(v, right), glm::dot(v, up));
            const float len = glm::length(sv);
            // A particle moving straight along the view has no direction on screen, so its long
            // axis falls back to the camera's up.
            sv = len > 1e-5f ? sv / len : glm::vec2(0, 1);
            // The length grows with on-screen speed: stretch 1 at speed 20 makes the streak 3
            // times as long. The width below stays unchanged.
            ay = (right * sv.x + up * sv.y) * size * (1.0f + s.stretch * len * 0.1f);
            ax = (right * -sv.y + up * sv.x) * size;
        } else {
            const float c = std::cos(p.rotation), sn = std::sin(p.rotation);
            ax = (right * c + up * sn) * size;
            ay = (up * c - right * sn) * size;
        }
        const ParticleVertex v0{centre - ax - ay, {uv.x, uv.w}, rgba};
        const ParticleVertex v1{centre + ax - ay, {uv.z, uv.w}, rgba};
        const ParticleVertex v2{centre + ax + ay, {uv.z, uv.y}, rgba};
        const ParticleVertex v3{centre - ax + ay, {uv.x, uv.y}, rgba};
        // Two triangles sharing the diagonal from v0 to v2, written out as six vertices because
        // the output has no index list.
        out.insert(out.end(), {v0, v1, v2, v0, v2, v3});
    }
}

} // namespace engine
