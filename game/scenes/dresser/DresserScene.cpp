/*
 * Builds the dressing-up room in one pass: a single merged model for floor, rug and wall, the
 * player's dragon turned on the rug, a camera, a light and the object that carries DresserUI.
 * Register hands Build to TlSceneManager as the scene's builder. The stage read from DragonMemory
 * decides both the dragon's template and its scale, so the two stay matched. The render settings
 * are shared with other scenes, which is why Build sets them afresh.
 */
#include "game/scenes/dresser/DresserScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Geometry.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/UiElement.h"
#include "game/care/DresserUI.h"
#include "game/core/BackKeyReturn.h"
#include "game/core/BackgroundMusic.h"
#include "game/core/FeedbackSound.h"
#include "game/core/SceneChanger.h"
#include "game/core/Tags.h"
#include "game/core/TlSceneManager.h"
#include "game/models/DragonModel.h"
#include "game/pet/DragonMemory.h"
#include "game/scenes/home/HomeTemplates.h"

#include <cmath>

namespace tolvane {

namespace {

using engine::Color;
using engine::Geometry;
using engine::Material;
using engine::ModelBuilder;
using glm::vec3;

// Wooden floor boards, a round rug, and a wall of striped wallpaper with a mirror and hooks.
std::shared_ptr<const engine::Model> Room() {
    ModelBuilder b;
    for (int i = 0; i < 9; ++i) {
        // Boards 3.9 wide on a step of 4 leave gaps of 0.1. Half their thickness is 0.15, so their
        // tops lie at y = 0.
        const float x = -16.0f + 4.0f * float(i);
        const Color wood = Color::FromRgb(i % 2 ? 0xB07A4A : 0xA36E40);
        b.Add(Geometry::Box(vec3(3.9f, 0.3f, 30.0f), wood), vec3(x, -0.15f, 0.0f));
    }
    // All three discs start at y = 0 and each smaller one is 0.02 thicker, so the tops lie at
    // 0.08, 0.1 and 0.12. At equal heights the colours would flicker through each other.
    b.Add(Geometry::Cylinder(4.6f, 0.08f, 48, 0.03f, Color::FromRgb(0xC0392B)), vec3(0.0f, 0.04f, 0.0f));
    b.Add(Geometry::Cylinder(3.9f, 0.1f, 48, 0.03f, Color::FromRgb(0xF4C95D)), vec3(0.0f, 0.05f, 0.0f));
    b.Add(Geometry::Cylinder(3.2f, 0.12f, 48, 0.03f, Color::FromRgb(0xD85A4A)), vec3(0.0f, 0.06f, 0.0f));
    for (int i = 0; i < 12; ++i) {
        // Twelve strips 3 wide cover x from -18 to 18, the same 36 as the rail below them.
        const float x = -16.5f + 3.0f * float(i);
        b.Add(Geometry::Box(vec3(3.0f, 22.0f, 0.4f), Color::FromRgb(i % 2 ? 0xF6D7B0 : 0xEFC79A)),
              vec3(x, 11.0f, -9.0f));
    }
    b.Add(Geometry::Box(vec3(36.0f, 0.8f, 0.6f), Color::FromRgb(0x8A5A33)), vec3(0.0f, 3.2f, -8.7f));
    // The mirror, and hooks with a hat and a scarf waiting on them.
    b.Add(Geometry::RoundedBox(vec3(5.2f, 8.2f, 0.3f), 1.0f, 4, Color::FromRgb(0xC8953A)), vec3(-8.0f, 8.5f, -8.6f));
    // The glass stands 0.2 in front of the frame and is 0.8 smaller each way, which leaves a rim
    // of 0.4.
    b.Add(Geometry::RoundedBox(vec3(4.4f, 7.4f, 0.3f), 0.8f, 4, Color::FromRgb(0xCFE8F5)), vec3(-8.0f, 8.5f, -8.4f));
    for (int i = 0; i < 3; ++i) {
        // The hooks land at x = 5, 8.2 and 11.4. The things hanging there repeat these numbers by
        // hand, so move them together.
        const float x = 5.0f + 3.2f * float(i);
        b.Add(Geometry::Cylinder(0.18f, 0.8f, 12, 0.0f, Color::FromRgb(0x6E4A2A)), vec3(x, 10.0f, -8.3f),
              vec3(90.0f, 0.0f, 0.0f));
    }
    b.Add(Geometry::Cone(0.9f, 1.8f, 20, Color::FromRgb(0x3B4CCA)), vec3(5.0f, 9.7f, -8.0f));
    b.Add(Geometry::Torus(0.7f, 0.22f, 24, 10, Color::FromRgb(0xFF7EB6)), vec3(8.2f, 9.2f, -8.0f),
          vec3(90.0f, 0.0f, 0.0f), vec3(1.0f, 1.0f, 1.6f));
    b.Add(Geometry::Sphere(0.6f, 16, 12, Color::FromRgb(0xF2C04A)), vec3(11.4f, 9.3f, -8.0f));
    return b.Build();
}

// Every stage stands as tall on the rug, framed in the upper half of the screen above the cards.
constexpr float kShownHeight = 3.9f;

float DragonScale(DragonModel::Form form) { return kShownHeight / DragonModel::Get(form).colliderSize.y; }

// Far enough back that the baby's head and the adult's tail stay inside a phone's narrow screen.
void PlaceCamera(engine::GameObject& camera) {
    // The position comes first because the aim is taken from where the camera stands.
    camera.transform().SetLocalPosition(vec3(3.4f, 5.55f, 14.4f));
    camera.transform().LookAt(vec3(0.3f, -0.2f, 0.0f));
}

void Build(engine::World& world) {
    SceneChanger::AddTo(world);
    BackgroundMusic::AddTo(world, TlSceneManager::GetSceneName(TlScenes::DRESSER));
    world.CreateObject("ButtonSound").AddComponent<FeedbackSound>();
    engine::RenderSettings& look = engine::RenderSettings::Current();
    // This replaces every setting at once, so changes such as the fog switch must follow it.
    look = engine::RenderSettings::Day();
    look.fog.enabled = false;
    engine::GameObject& sun = world.CreateObject("Lamp");
    sun.transform().LookAt(vec3(-0.35f, -0.8f, -0.5f));
    sun.AddComponent<engine::Light>();
    world.CreateObject("Room").AddComponent<engine::MeshRenderer>(Room(),
                                                                  std::vector<Material>{Material::Opaque(Color())});

    const DragonStadium stage = DragonMemory::getDragonStadium();
    const DragonModel::Form form = DragonModel::FormOf(stage);
    const std::string_view templ = form == DragonModel::Form::ADULT  ? HomeTemplates::ADULT_DRAGON
                                   : form == DragonModel::Form::TEEN ? HomeTemplates::TEEN_DRAGON
                                                                     : HomeTemplates::BABY_DRAGON;
    // Without an instance the room is still built, just with no dragon in it.
    if (engine::GameObject* dragon = world.Instantiate(templ)) {
        dragon->transform().SetLocalScale(vec3(DragonScale(form)));
        dragon->transform().SetLocalEulerAngles(vec3(0.0f, 66.0f, 0.0f));
    }
    engine::GameObject& camera = world.CreateObject("Camera");
    camera.SetTag(std::string(Tags::MAIN_CAMERA));
    auto& lens = camera.AddComponent<engine::CameraComponent>();
    lens.lens.fieldOfViewDegrees = 44.0f;
    PlaceCamera(camera);

    engine::GameObject& ui = world.CreateObject("DresserUI");
    ui.AddComponent<engine::UiElement>();
    ui.AddComponent<DresserUI>();
    BackKeyReturn::AddTo(world, [] {
        // If the fade reports that it did not start, the scene is loaded directly, so the key
        // still leads home.
        if (!TlSceneManager::PlayFadeOut(TlScenes::GAME_REGULAR)) TlSceneManager::Load(TlScenes::GAME_REGULAR);
    });
}

} // namespace

void DresserScene::Register() { TlSceneManager::RegisterScene(TlScenes::DRESSER, Build); }

} // namespace tolvane
