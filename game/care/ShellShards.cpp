/*
 * Throws out a ring of shell flakes and moves them by its own simple physics, without the physics
 * engine. Start creates the flakes, draws their size, speed and spin from the seeded generator,
 * and schedules the object's removal. Update then applies gravity, ground contact and the final
 * shrinking to the same shards_ list.
 */
#include "game/care/ShellShards.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Geometry.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

namespace tolvane {

namespace {
std::shared_ptr<const engine::Model> ShardModel() {
    // A bent flake of shell: a flattened half-sphere.
    static const auto model = [] {
        engine::Mesh m = engine::Geometry::Sphere(0.5f, 8, 6);
        // The top keeps more height than the underside: y 0.4 becomes 0.14, and -0.4 becomes
        // -0.04. The normals are computed afterwards because the squash changes the slopes.
        for (auto& v : m.Vertices()) v.position.y = v.position.y > 0.0f ? v.position.y * 0.35f : v.position.y * 0.1f;
        m.ComputeNormals();
        return engine::Model::FromMesh(std::move(m));
    }();
    return model;
}
} // namespace

void ShellShards::Start() {
    // A fixed seed repeats the same random sequence; an extra draw in the loop shifts the values
    // of everything drawn after it.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float top = 2.4f;
    for (int i = 0; i < COUNT; ++i) {
        Shard s;
        // Steps of 20 degrees plus at most about 17 degrees of jitter, so the pieces keep their
        // order around the ring.
        const float around = float(i) / float(COUNT) * 6.2831853f + 0.3f * unit(rng);
        const float height = 0.4f + top * unit(rng);
        const glm::vec3 out(std::cos(around), 0.0f, std::sin(around));
        engine::GameObject& o = world().CreateObject(std::string(SHARD_PREFIX) + std::to_string(i), &transform());
        o.transform().SetLocalPosition(out * 0.7f + glm::vec3(0.0f, height, 0.0f));
        s.scale = glm::vec3(0.35f + 0.3f * unit(rng), 0.35f, 0.3f + 0.25f * unit(rng));
        o.transform().SetLocalScale(s.scale);
        // Mostly the shell's colour, one in four the spots'.
        engine::Material m = engine::Material::Opaque(i % 4 == 3 ? spotsColour : shellColour);
        m.glossiness = 0.6f;
        m.doubleSided = true;
        o.AddComponent<engine::MeshRenderer>(ShardModel(), std::vector<engine::Material>{m});
        s.object = &o;
        s.velocity = out * (2.5f + 3.0f * unit(rng)) + glm::vec3(0.0f, 4.0f + 4.0f * unit(rng), 0.0f);
        s.spin = glm::vec3(200.0f + 300.0f * unit(rng), 150.0f * unit(rng), 250.0f * unit(rng));
        s.euler = glm::vec3(360.0f * unit(rng), 360.0f * unit(rng), 0.0f);
        shards_.push_back(s);
    }
    world().Destroy(&gameObject(), lifetime);
}

void ShellShards::Update() {
    const float dt = engine::Time::deltaTime();
    age_ += dt;
    // The last half second the pieces shrink away.
    const float fade = std::clamp((lifetime - age_) / 0.5f, 0.0f, 1.0f);
    for (Shard& s : shards_) {
        engine::Transform& t = s.object->transform();
        if (!s.resting) {
            s.velocity.y -= GRAVITY * dt;
            glm::vec3 p = t.localPosition() + s.velocity * dt;
            s.euler += s.spin * dt;
            if (p.y <= groundY) {
                p.y = groundY;
                // One small bounce, then the piece lies flat.
                if (s.velocity.y < -3.0f) {
                    s.velocity = glm::vec3(s.velocity.x * 0.4f, -s.velocity.y * 0.25f, s.velocity.z * 0.4f);
                    s.spin *= 0.3f;
                } else {
                    s.resting = true;
                    // The tilt is dropped but the heading around y stays, so the resting pieces
                    // don't all line up.
                    s.euler = glm::vec3(0.0f, s.euler.y, 0.0f);
                }
            }
            t.SetLocalPosition(p);
            t.SetLocalEulerAngles(s.euler);
        }
        // Outside the resting check, because pieces that lie still must shrink too.
        t.SetLocalScale(s.scale * fade);
    }
}

} // namespace tolvane
