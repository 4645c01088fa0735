#include "engine/render/SceneRenderer.h"

#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace engine {

namespace {
const Batch2D* gOverlay = nullptr;

int gResetHandler = -1;
const bool gResetInstalled = (SceneRenderer::ResetSettingsWhenScenesUnload(), true);
std::size_t gCulled = 0;

// The six planes (inward normals) of a view-projection's frustum.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) {
    const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    return {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
}

bool Outside(const std::array<glm::vec4, 6>& planes, const Bounds& b) {
    for (const glm::vec4& p : planes) {
        // The box corner furthest along the plane normal.
        const glm::vec3 v(p.x >= 0 ? b.max.x : b.min.x, p.y >= 0 ? b.max.y : b.min.y, p.z >= 0 ? b.max.z : b.min.z);
        if (p.x * v.x + p.y * v.y + p.z * v.z + p.w < 0.0f) return true;
    }
    return false;
}

// How many screen pixels a world unit covers at the nearest point of `b` (the whole view for an orthographic lens).
float PixelsPerUnit(const Camera& camera, const Bounds& b) {
    const float height = static_cast<float>(Screen::height());
    if (camera.projection == Camera::Projection::Orthographic)
        return height / (2.0f * std::max(camera.orthographicSize, 1e-4f));
    const glm::vec3 eye = camera.Position();
    const glm::vec3 outside = glm::max(glm::max(b.min - eye, eye - b.max), glm::vec3(0.0f));
    const float distance = std::max(glm::length(outside), camera.nearPlane);
    return height / (2.0f * distance * std::tan(glm::radians(camera.fieldOfViewDegrees) * 0.5f));
}

// A skinned renderer: its parts' matrices go into the frame, and the box around its placed parts decides culling.
void CollectSkinned(const MeshRenderer& r, const std::array<glm::vec4, 6>& planes, RenderFrame& frame) {
    const Model& model = *r.model();
    const auto first = static_cast<std::uint32_t>(frame.partMatrices.size());
    Bounds box;
    for (std::size_t i = 0; i < model.partBounds.size(); ++i) {
        const glm::mat4 m = r.PartMatrix(i);
        frame.partMatrices.push_back(m);
        if (m[3][3] != 0.0f) box.Include(model.partBounds[i].Transformed(m));
    }
    if (!box.Valid() || Outside(planes, box)) {
        frame.partMatrices.resize(first);
        ++gCulled;
        return;
    }
    frame.AddSkinned(model, r.materials(), first);
}

} // namespace

void SceneRenderer::ResetSettingsWhenScenesUnload() {
    if (gResetHandler >= 0) Scenes::RemoveHandler(gResetHandler);
    // Fog, sky and light belong to a scene: when one is unloaded the next starts from the default day,
    // before its builder and components set their own.
    gResetHandler =
        Scenes::AddUnloadedHandler([](const std::string&) { RenderSettings::Current() = RenderSettings::Day(); });
}

void SceneRenderer::SetOverlay(const Batch2D* overlay) { gOverlay = overlay; }
const Batch2D* SceneRenderer::Overlay() { return gOverlay; }
std::size_t SceneRenderer::LastCulled() { return gCulled; }

void SceneRenderer::Collect(const World& world, float aspect, RenderFrame& frame) {
    frame.Clear();
    (void)gResetInstalled;
    frame.settings = RenderSettings::Current();
    frame.time = static_cast<float>(Time::unscaledTime());

    if (const CameraComponent* cam = CameraComponent::Main(world))
        frame.camera = cam->Placed();
    else
        frame.camera.LookAt({0, 5, -10}, {0, 0, 0});

    // A scene with light objects is lit by its enabled one, or only by ambient light when all are off.
    const auto lights = world.FindObjectsOfType<Light>(true);
    if (!lights.empty()) {
        const Light* sun = nullptr;
        for (const Light* l : lights)
            if (l->isActiveAndEnabled()) {
                sun = l;
                break;
            }
        frame.settings.sun.enabled = sun != nullptr;
        if (sun) {
            frame.settings.sun.direction = sun->gameObject().transform().forward();
            frame.settings.sun.color = sun->color;
            frame.settings.sun.intensity = sun->intensity;
        }
    }

    const auto planes = FrustumPlanes(frame.camera.ViewProjection(aspect));
    gCulled = 0;
    for (MeshRenderer* r : MeshRenderer::Active(world)) {
        const Model* model = r->model().get();
        if (!model) continue;
        if (model->Skinned()) {
            CollectSkinned(*r, planes, frame);
            continue;
        }
        const glm::mat4 m = r->gameObject().transform().localToWorldMatrix();
        const Bounds box = model->bounds.Transformed(m);
        if (Outside(planes, box)) {
            ++gCulled;
            continue;
        }
        // The version the model's detail calls for at its distance, or none when it is too small to see.
        if (!model->lods.empty() || model->cullPixelsPerUnit > 0.0f)
            model = model->ForScale(PixelsPerUnit(frame.camera, box) * Model::LargestScale(m));
        if (!model) {
            ++gCulled;
            continue;
        }
        frame.Add(*model, r->materials(), m);
    }
    for (const ParticleSystem* p : ParticleSystem::Active(world)) frame.AddParticles(p->emitter());
    frame.overlay = gOverlay;
}

} // namespace engine
