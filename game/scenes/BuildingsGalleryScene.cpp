/*
 * Registers two scenes that share one builder and differ only in the level of the structures they
 * show. The builder resets the render settings, lays out a lit meadow with a grid of structures,
 * and points a camera down at it.
 */
#include "game/scenes/BuildingsGalleryScene.h"

#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Geometry.h"
#include "engine/render/Light.h"
#include "engine/render/LodWorker.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/building/BuildableItemsConfig.h"
#include "game/building/BuildingModels.h"
#include "game/core/BackKeyReturn.h"

#include <array>

namespace tolvane {

namespace {

void Build(engine::World& world, bool lastLevel) {
    using engine::Color;
    using engine::Material;
    engine::RenderSettings& look = engine::RenderSettings::Current();
    // The settings are shared, so this assignment replaces whatever was set before the scene was
    // built.
    look = engine::RenderSettings::Day();
    world.CreateObject("LodWorker").AddComponent<engine::LodWorker>();
    engine::GameObject& sun = world.CreateObject("Sun");
    sun.transform().LookAt(glm::vec3(0.45f, -0.75f, -0.5f));
    sun.AddComponent<engine::Light>();
    engine::GameObject& ground = world.CreateObject("Meadow");
    ground.AddComponent<engine::MeshRenderer>(
        engine::Model::FromMesh(engine::Geometry::Plane(200.0f, 200.0f, 4, 4, Color::FromRgb(0x7DBF55))),
        std::vector<Material>{Material::Opaque(Color())});
    // The order decides each structure's place in the grid, and the last entry gets the centred
    // spot, so the runner's entrance must stay at the end.
    constexpr std::array kinds{BuildableItems::APPLE_TREE,
                               BuildableItems::AVOCADO_TREE,
                               BuildableItems::DONUTS_TREE,
                               BuildableItems::PUMPKIN_FIELD,
                               BuildableItems::WATERMELON_FIELD,
                               BuildableItems::SAWMILL,
                               BuildableItems::QUARRY,
                               BuildableItems::FISHERY,
                               BuildableItems::DIAMONDS_MINE,
                               BuildableItems::FLOWERBED,
                               BuildableItems::FIREBOWL,
                               BuildableItems::FAIRY_POND,
                               BuildableItems::DRAGON_RUNNER_ENTRANCE};
    for (size_t i = 0; i < kinds.size(); ++i) {
        // The lower bound of 1 keeps a kind whose configured maximum is 0 at its first level.
        const int level = lastLevel ? std::max(1, BuildableItemsConfig::GetConfig(kinds[i]).maxLevel) : 1;
        engine::GameObject& o = world.CreateObject(std::string(BuildableItemName(kinds[i])));
        // Three a row; the runner's gate alone in the middle of the last.
        const float x = i + 1 == kinds.size() ? 0.0f : (float(i % 3) - 1.0f) * 10.0f, z = -26.0f + 10.0f * float(i / 3);
        // Columns stand at x -10, 0 and 10, and each row is 10 nearer the camera. Index 4 lands at
        // x 0, z -16. Index 12, the last, lands at z 14 with x forced to 0, where the column rule
        // would give -10.
        o.transform().SetLocalPosition(glm::vec3(x, 0.0f, z));
        o.AddComponent<engine::MeshRenderer>(BuildingModels::Structure(kinds[i], level),
                                             std::vector<Material>{Material::Opaque(Color())});
    }
    engine::GameObject& camera = world.CreateObject("Camera");
    camera.transform().SetLocalPosition(glm::vec3(0.0f, 62.0f, 34.0f));
    // Rows run from z -26 to 14, so z -6 is their middle; move this point if the number of rows
    // changes.
    camera.transform().LookAt(glm::vec3(0.0f, 0.0f, -6.0f));
    camera.AddComponent<engine::CameraComponent>().lens.fieldOfViewDegrees = 50.0f;
    BackKeyReturn::AddTo(world);
}

} // namespace

void BuildingsGalleryScene::Register() {
    // Only the builder is stored under the name here; the flag picks first or highest levels when
    // it runs.
    engine::Scenes::Register(std::string(FIRST_LEVEL), [](engine::World& world) { Build(world, false); });
    engine::Scenes::Register(std::string(LAST_LEVEL), [](engine::World& world) { Build(world, true); });
}

} // namespace tolvane
