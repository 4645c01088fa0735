#include "game/care/EggCracks.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Geometry.h"
#include "engine/render/MeshRenderer.h"
#include "game/care/EggShape.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

namespace tolvane {

namespace {

std::shared_ptr<const engine::Model> SegmentModel() {
    // One unit long along z, thin and flat; scaled to each segment's length.
    static const auto model = engine::Model::FromMesh(engine::Geometry::Box({1.0f, 1.0f, 1.0f}));
    return model;
}

engine::Material CrackMaterial() {
    engine::Material m = engine::Material::Opaque(engine::Color::FromRgb(0x24140A));
    m.emissive = engine::Color::FromRgb(0xFF9A3C).WithAlpha(0.22f);
    m.glossiness = 0.0f;
    return m;
}

} // namespace

int EggCracks::SegmentsFor(int taps, int tapsToHatch) {
    if (tapsToHatch <= 0 || taps <= 0) return 0;
    if (taps >= tapsToHatch) return SEGMENTS;
    return std::clamp((SEGMENTS * taps + tapsToHatch - 1) / tapsToHatch, 0, SEGMENTS);
}

void EggCracks::Start() { Build(); }

void EggCracks::Build() {
    if (!segments_.empty()) return;
    // The side the player looks at: the scene's camera looks along +z, so the shell's front faces -z.
    const glm::vec3 front = glm::vec3(transform().worldToLocalMatrix() * glm::vec4(0.0f, 0.0f, -1.0f, 0.0f));
    const float frontTheta = std::atan2(-front.z, front.x);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> jitter(-1.0f, 1.0f);
    // Each crack is a zigzag walk over the surface from near the middle, the three spread across the front.
    std::vector<std::vector<std::pair<glm::vec3, glm::vec3>>> cracks(CRACKS);
    for (int c = 0; c < CRACKS; ++c) {
        float theta = frontTheta + (float(c) - 1.0f) * 0.75f + 0.15f * jitter(rng);
        float t = 0.5f + 0.08f * jitter(rng);
        const float climb = c % 2 == 0 ? 1.0f : -1.0f;
        for (int s = 0; s <= STEPS; ++s) {
            cracks[std::size_t(c)].push_back({EggShape::Point(t, theta), EggShape::Normal(t, theta)});
            // Alternate left and right, drifting up or down the shell.
            theta += (s % 2 == 0 ? 1.0f : -1.0f) * (0.16f + 0.06f * jitter(rng)) + 0.03f * climb;
            t = std::clamp(t + climb * (0.032f + 0.012f * jitter(rng)), 0.12f, 0.9f);
        }
    }
    const engine::Material material = CrackMaterial();
    // Segments in the order they show: all three cracks grow together.
    for (int i = 0; i < SEGMENTS; ++i) {
        const auto& crack = cracks[std::size_t(i % CRACKS)];
        const int step = i / CRACKS;
        const auto [a, na] = crack[std::size_t(step)];
        const auto [b, nb] = crack[std::size_t(step + 1)];
        const glm::vec3 along = b - a;
        const float length = glm::length(along);
        if (length < 1e-5f) continue;
        const glm::vec3 z = along / length;
        const glm::vec3 up = glm::normalize(na + nb);
        const glm::vec3 x = glm::normalize(glm::cross(up, z));
        const glm::vec3 y = glm::cross(z, x);
        engine::GameObject& o = world().CreateObject(std::string(SEGMENT_PREFIX) + std::to_string(i), &transform());
        o.transform().SetLocalPosition((a + b) * 0.5f + up * 0.01f);
        o.transform().SetLocalRotation(glm::quat_cast(glm::mat3(x, y, z)));
        // Thicker in the middle of a crack, finer towards its ends.
        const float width = 0.06f - 0.0025f * float(step);
        o.transform().SetLocalScale({width, 0.03f, length + width});
        o.AddComponent<engine::MeshRenderer>(SegmentModel(), std::vector<engine::Material>{material});
        o.SetActive(i < shown_);
        segments_.push_back(&o);
    }
}

void EggCracks::Show(int taps, int tapsToHatch) {
    shown_ = SegmentsFor(taps, tapsToHatch);
    for (std::size_t i = 0; i < segments_.size(); ++i) segments_[i]->SetActive(int(i) < shown_);
}

} // namespace tolvane
