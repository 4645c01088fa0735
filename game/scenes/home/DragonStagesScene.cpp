/*
 * Registers a scene that is put together in code whenever it is loaded: light and fog, a tinted
 * meadow, bushes along both sides, the three dragons and a fixed camera. The dragons come from the
 * home scene's templates, so those have to be registered before this scene is built. The back key
 * handler is added once everything stands.
 */
#include "game/scenes/home/DragonStagesScene.h"

#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Geometry.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/core/BackKeyReturn.h"
#include "game/scenes/home/HomeModels.h"
#include "game/scenes/home/HomeTemplates.h"

#include <cmath>

namespace tolvane {

namespace {
void Build(engine::World& world) {
    using engine::Color;
    using engine::Material;
    engine::RenderSettings& look = engine::RenderSettings::Current();
    // Replaces the shared settings as a whole, so nothing from the previous scene remains. The fog
    // has to be set after this or it would be overwritten.
    look = engine::RenderSettings::Day();
    look.fog.enabled = true;
    look.fog.color = Color::FromRgb(0xBFE6FF);
    look.fog.start = 40.0f;
    look.fog.end = 120.0f;
    engine::GameObject& sun = world.CreateObject("Sun");
    sun.transform().LookAt(glm::vec3(0.45f, -0.75f, -0.5f));
    sun.AddComponent<engine::Light>();

    engine::GameObject& ground = world.CreateObject("Meadow");
    engine::Mesh plane = engine::Geometry::Plane(240.0f, 240.0f, 60, 60, Color::FromRgb(0x7DBF55));
    for (auto& v : plane.Vertices()) {
        // k runs from 0.8 to 1.0 and scales all three channels alike, so the meadow varies in
        // brightness but keeps its hue.
        const float k = 0.9f + 0.1f * std::sin(v.position.x * 0.4f) * std::cos(v.position.z * 0.35f);
        v.rgba = Color(0.49f * k, 0.75f * k, 0.33f * k, 1.0f).ToRgba();
    }
    ground.AddComponent<engine::MeshRenderer>(engine::Model::FromMesh(std::move(plane)),
                                              std::vector<Material>{Material::Opaque(Color())});
    for (int i = 0; i < 10; ++i) {
        engine::GameObject& b = world.CreateObject("Bush");
        // Even numbers go left, odd ones right, at 7, 8.5 or 10 from the middle. Bush 5 stands at
        // x = 10, z = 2.5.
        b.transform().SetLocalPosition(
            glm::vec3((i % 2 ? 1.0f : -1.0f) * (7.0f + 1.5f * float(i % 3)), 0.0f, -20.0f + 4.5f * float(i)));
        b.transform().SetLocalScale(glm::vec3(1.4f));
        b.AddComponent<engine::MeshRenderer>(HomeModels::Bush(i), std::vector<Material>{Material::Opaque(Color())});
    }
    const std::string_view stages[3] = {HomeTemplates::BABY_DRAGON, HomeTemplates::TEEN_DRAGON,
                                        HomeTemplates::ADULT_DRAGON};
    // A group picture for a tall screen: the baby in front, the teen behind it, the adult at the back.
    const glm::vec3 at[3] = {{-1.6f, 0.0f, 9.0f}, {2.2f, 0.0f, 0.5f}, {-1.2f, 0.0f, -9.0f}};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* d = world.Instantiate(stages[i]);
        // A stage that cannot be instantiated is left out and the others keep their places.
        if (!d) continue;
        d->transform().SetLocalPosition(at[i]);
        d->transform().SetLocalScale(glm::vec3(1.8f));
        // The teen, standing to the right, is turned the opposite way to the other two.
        d->transform().SetLocalEulerAngles(glm::vec3(0.0f, i == 1 ? -25.0f : 20.0f, 0.0f));
    }
    engine::GameObject& camera = world.CreateObject("Camera");
    camera.transform().SetLocalPosition(glm::vec3(0.0f, 13.0f, 33.0f));
    // Needs the position set above, as the direction is taken from there to the target.
    camera.transform().LookAt(glm::vec3(0.0f, 2.6f, -1.0f));
    auto& lens = camera.AddComponent<engine::CameraComponent>();
    lens.lens.fieldOfViewDegrees = 42.0f;
}
} // namespace

void DragonStagesScene::Register() {
    engine::Scenes::Register(std::string(NAME), [](engine::World& world) {
        Build(world);
        BackKeyReturn::AddTo(world);
    });
}

} // namespace tolvane
