#include "game/scenes/EggScene.h"

#include "engine/assets/Assets.h"
#include "engine/core/Scenes.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/i18n/LocalizedText.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Geometry.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SoftShadow.h"
#include "engine/runtime/CommandLine.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiElement.h"
#include "game/care/CareSound.h"
#include "game/care/ChooseDragonElement.h"
#include "game/care/CrackShellDialogButton.h"
#include "game/care/CrushProgress.h"
#include "game/care/DragonElement.h"
#include "game/care/DyePotion.h"
#include "game/care/Egg.h"
#include "game/care/EggAnimator.h"
#include "game/care/EggPausePanel.h"
#include "game/care/EggUI.h"
#include "game/care/ElementsHelper.h"
#include "game/care/GetEgg.h"
#include "game/care/NewBorn.h"
#include "game/care/NewbornPreviewDialog.h"
#include "game/care/PartsDialogButton.h"
#include "game/care/PotionSplash.h"
#include "game/care/PotionsGridList.h"
#include "game/care/ScalesDialogButton.h"
#include "game/core/BackgroundMusic.h"
#include "game/core/DelayedTouch.h"
#include "game/core/MusicAndSounds.h"
#include "game/core/Names.h"
#include "game/core/SceneChanger.h"
#include "game/core/TlSceneManager.h"
#include "game/core/Utils.h"

#include <cmath>
#include <string>

namespace tolvane {

using engine::Color;
using engine::GameObject;
using engine::Geometry;
using engine::Material;
using engine::ModelBuilder;
using engine::RectTransform;

namespace {

const Color kInk = Color::FromRgb(0x4A2F6B);
const Color kCardTop = Color::FromRgb(0xFFF8EE);
const Color kCardBottom = Color::FromRgb(0xF6E3CC);
const char* const kClick = "click";

// --- interface helpers ---

void Localize(GameObject& root, engine::Label& label, const std::string& name, std::string_view key) {
    root.world().CreateObject(name, &root.transform()).AddComponent<engine::LocalizedText>(std::string(key)).SetLabel(&label);
}

engine::Panel& Card(engine::Widget& parent, const std::string& name, RectTransform rt) {
    auto& card = parent.Add<engine::Panel>(name);
    card.transform = rt;
    card.color = kCardTop;
    card.bottomColor = kCardBottom;
    card.gradient = true;
    card.cornerRadius = 56;
    card.shadowColor = Color(0.15f, 0.05f, 0.25f, 0.35f);
    card.shadowBlur = 40;
    card.outlineColor = Color(1, 1, 1, 0.9f);
    card.outlineWidth = 6;
    return card;
}

engine::Label& Text(GameObject& root, engine::Widget& parent, const std::string& name, std::string_view key,
                    RectTransform rt, float size, Color color = kInk) {
    auto& label = parent.Add<engine::Label>(name, "", size);
    label.transform = rt;
    label.style.color = color;
    if (!key.empty()) Localize(root, label, name, key);
    return label;
}

engine::Button& CandyButton(GameObject& root, engine::Widget& parent, const std::string& name, std::string_view key,
                            RectTransform rt, uint32_t top, uint32_t bottom) {
    auto& b = parent.Add<engine::Button>(name);
    b.transform = rt;
    b.color = Color::FromRgb(top);
    b.bottomColor = Color::FromRgb(bottom);
    b.gradient = true;
    b.cornerRadius = rt.sizeDelta.y * 0.5f;
    b.shadowColor = Color(0, 0, 0, 0.25f);
    b.GetLabel().style.size = 54;
    b.GetLabel().style.color = Color(1, 1, 1, 1);
    b.GetLabel().shadowed = true;
    if (!key.empty()) Localize(root, b.GetLabel(), name + "Label", key);
    return b;
}

// A dimmed full-screen layer with a card near the bottom, as every egg dialog is.
engine::Panel& DialogCard(GameObject& root, const std::string& name, float height, float fromBottom = 140) {
    auto& layer = root.AddComponent<engine::UiElement>().Build<engine::Panel>(name);
    layer.transform = RectTransform::Stretch();
    layer.color = Color(0.1f, 0.02f, 0.2f, 0.18f);
    // The pause button stays reachable under the dim layer.
    layer.raycastTarget = false;
    return Card(layer, name + "-card", RectTransform::At({0.5f, 1.0f}, {0, -fromBottom - height * 0.5f}, {960, height}));
}

// --- models ---

std::shared_ptr<const engine::Model> EggModel() {
    // An egg profile turned on a lathe: narrower at the top. Slot 0 the shell, slot 1 its spots.
    std::vector<engine::LathePoint> profile;
    const int n = 28;
    for (int i = 0; i <= n; ++i) {
        const float t = float(i) / float(n);
        const float a = t * 3.14159265f;
        const float y = (1.0f - std::cos(a)) * 1.3f;
        const float r = std::sin(a) * (1.0f - 0.18f * t);
        profile.push_back({r, y, std::sin(a), -std::cos(a)});
    }
    ModelBuilder b;
    b.Add(Geometry::Lathe(profile, 40), glm::vec3(0), {}, glm::vec3(1), 0);
    const glm::vec3 spots[] = {{0.62f, 1.4f, -0.62f}, {-0.7f, 1.0f, -0.6f}, {0.1f, 2.2f, -0.45f}, {0.92f, 0.8f, 0.0f},
                               {-0.35f, 1.85f, -0.72f}, {-0.92f, 1.5f, 0.2f}, {0.3f, 0.65f, -0.9f}};
    for (const auto& p : spots) {
        const glm::vec3 outward = glm::normalize(glm::vec3(p.x, 0.0f, p.z));
        b.Add(Geometry::Sphere(0.2f, 14, 10), p + outward * 0.02f, {}, glm::vec3(1.0f, 1.0f, 0.45f), 1);
    }
    return b.Build();
}

std::shared_ptr<const engine::Model> NestModel() {
    ModelBuilder b;
    const Color straw = Color::FromRgb(0xC9964F), dark = Color::FromRgb(0x9C6B35);
    b.Add(Geometry::Torus(1.25f, 0.38f, 40, 14, straw), glm::vec3(0, 0.2f, 0), {}, glm::vec3(1.0f, 0.7f, 1.0f));
    b.Add(Geometry::Cylinder(1.2f, 0.2f, 32, 0.1f, dark), glm::vec3(0, 0.05f, 0));
    for (int i = 0; i < 14; ++i) {
        const float a = float(i) * 0.4488f;
        b.Add(Geometry::Capsule(0.05f, 1.1f, 6, 2, i % 2 ? straw : dark),
              glm::vec3(std::cos(a) * 1.3f, 0.32f, std::sin(a) * 1.3f), {float(i * 23 % 40) - 20.0f, -glm::degrees(a), 80});
    }
    return b.Build();
}

std::shared_ptr<const engine::Model> MeadowModel() {
    constexpr int n = 56;
    constexpr float cell = 0.7f;
    std::vector<float> h(size_t(n * n));
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            const float fx = (float(x) - (n - 1) * 0.5f) * cell, fz = (float(z) - (n - 1) * 0.5f) * cell;
            const float r = std::sqrt(fx * fx + fz * fz);
            const float hills = 0.5f * std::sin(fx * 0.3f) * std::cos(fz * 0.25f) * std::clamp((r - 5.0f) / 8.0f, 0.0f, 1.0f);
            h[size_t(z * n + x)] = hills + (r > 9.0f ? (r - 9.0f) * 0.35f : 0.0f) * (fz > 0 ? 1.0f : 0.0f);
        }
    return engine::Model::FromMesh(Geometry::Terrain(h, n, n, cell, [](float height, float slope) {
        const Color a = Color::FromRgb(0x8FD07A), b = Color::FromRgb(0x6BB865), rock = Color::FromRgb(0xB7A58E);
        return Color::Lerp(Color::Lerp(a, b, std::clamp(height, 0.0f, 1.0f)), rock, std::clamp(slope * 1.5f - 0.4f, 0.0f, 1.0f));
    }));
}

std::shared_ptr<const engine::Model> CrystalModel(const Color& c) {
    ModelBuilder b;
    b.Add(Geometry::Sphere(0.35f, 6, 2, c), glm::vec3(0, 0.6f, 0), {}, glm::vec3(0.6f, 1.8f, 0.6f));
    b.Add(Geometry::Sphere(0.22f, 6, 2, c), glm::vec3(0.28f, 0.35f, 0.1f), {0, 0, -25}, glm::vec3(0.6f, 1.6f, 0.6f));
    b.Add(Geometry::Sphere(0.2f, 6, 2, c), glm::vec3(-0.25f, 0.3f, -0.05f), {0, 0, 30}, glm::vec3(0.6f, 1.5f, 0.6f));
    return b.Build();
}

std::shared_ptr<const engine::Model> FlowerModel(const Color& petals) {
    ModelBuilder b;
    b.Add(Geometry::Cylinder(0.03f, 0.5f, 6, 0.0f, Color::FromRgb(0x4F9A45)), glm::vec3(0, 0.25f, 0));
    for (int i = 0; i < 5; ++i) {
        const float a = float(i) * 1.2566f;
        b.Add(Geometry::Sphere(0.09f, 10, 6, petals), glm::vec3(std::cos(a) * 0.1f, 0.52f, std::sin(a) * 0.1f), {}, glm::vec3(1, 0.5f, 1));
    }
    b.Add(Geometry::Sphere(0.07f, 10, 6, Color::FromRgb(0xFFE27A)), glm::vec3(0, 0.55f, 0));
    return b.Build();
}

std::shared_ptr<const engine::Model> BottleModel() {
    ModelBuilder b;
    b.Add(Geometry::Sphere(0.36f, 20, 14), glm::vec3(0, 0.36f, 0), {}, glm::vec3(1), 0);
    b.Add(Geometry::Cylinder(0.12f, 0.32f, 12, 0.02f), glm::vec3(0, 0.82f, 0), {}, glm::vec3(1), 1);
    b.Add(Geometry::Cylinder(0.14f, 0.12f, 12, 0.03f, Color::FromRgb(0xB5835A)), glm::vec3(0, 1.02f, 0), {}, glm::vec3(1), 2);
    return b.Build();
}

GameObject& Place(engine::World& world, const std::string& name, std::shared_ptr<const engine::Model> model,
                  std::vector<Material> materials, glm::vec3 at, glm::vec3 euler = glm::vec3(0), glm::vec3 scale = glm::vec3(1),
                  engine::Transform* parent = nullptr) {
    GameObject& o = world.CreateObject(name, parent);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalEulerAngles(euler);
    o.transform().SetLocalScale(scale);
    o.AddComponent<engine::MeshRenderer>(std::move(model), std::move(materials));
    return o;
}

void Shadow(engine::World& world, glm::vec3 at, float diameter, float darkness) {
    GameObject& o = world.CreateObject("Shadow");
    o.transform().SetLocalPosition({at.x + 0.1f * diameter, 0.02f, at.z + 0.1f * diameter});
    o.transform().SetLocalScale(glm::vec3(diameter, 1.0f, diameter));
    o.AddComponent<engine::MeshRenderer>(engine::SoftShadow::DiscModel(), std::vector<Material>{engine::SoftShadow::DiscMaterial(darkness)});
}

Material Glow(const Color& c, float strength) {
    Material m = Material::Opaque(c);
    m.emissive = c.WithAlpha(strength);
    m.glossiness = 1.0f;
    return m;
}

// --- templates ---

void ScalesDialog(GameObject& root, bool parts) {
    const std::string id = parts ? "ChooseDragonPartsDialog" : "ChooseDragonScalesDialog";
    root.SetName(id);
    auto& card = DialogCard(root, id, 520);
    Text(root, card, id + "Title",
         parts ? TextKey("egg/partsDialog") : TextKey("egg/scalesDialog"), RectTransform::Stretch(60, 50, 60, 190), 52);
    auto& ok = CandyButton(root, card, id + "Ok", TextKey("ok"), RectTransform::At({0.5f, 1}, {0, -50}, {420, 130}),
                           0x8BE36B, 0x41B64A);
    if (parts) {
        auto& button = root.AddComponent<PartsDialogButton>();
        button.buttonFeedback = kClick;
        auto self = button.Weak(&button);
        ok.onClick = [self] { if (self) self->closeDialog(); };
    } else {
        auto& button = root.AddComponent<ScalesDialogButton>();
        button.buttonFeedback = kClick;
        auto self = button.Weak(&button);
        ok.onClick = [self] { if (self) self->closeDialog(); };
    }
}

void PotionsGrid(GameObject& root) {
    root.SetName("ColoringPotionsGrid");
    auto& layer = root.AddComponent<engine::UiElement>().Build<engine::Panel>("ColoringPotionsGrid");
    layer.transform = RectTransform::Stretch();
    layer.color = Color(0, 0, 0, 0);
    layer.raycastTarget = false;
    auto& card = Card(layer, "ColoringPotionsCard", RectTransform::At({0.5f, 1.0f}, {0, -620}, {1000, 1020}));
    auto& caption = card.Add<engine::Label>(std::string(Names::EGG_COLOURING_POTIONS_INFO), "", 50);
    caption.transform = RectTransform::StretchWidth(0.0f, 40, 130, 50, 50);
    // Centred pivot so the caption pops about its middle; the side margins stay even.
    caption.transform.pivot = {0.5f, 0};
    caption.transform.anchoredPosition.x = 0;
    caption.style.color = kInk;
    auto& grid = card.Add<engine::GridLayout>("ColoringPotionsCells");
    grid.transform = RectTransform::Stretch(30, 190, 30, 30);
    grid.cellSize = {300, 262};
    grid.columns = 3;
    grid.centerRows = true;
    auto& list = root.AddComponent<PotionsGridList>();
    list.grid = &grid;
    list.potionTemplate = "hatchery/thrownPotion";
    list.pickPotionSound = "hatchery/pickPotion";
}

void ThrownPotion(GameObject& root) {
    root.SetTag(std::string(Egg::TAG_THROWN_POTION));
    auto& dye = root.AddComponent<DyePotion>();
    dye.breakPotionSound = "hatchery/breakPotion";
    dye.explosion = "hatchery/potionExplosion";
    Material glass = Material::Transparent(Color(0.85f, 0.95f, 1.0f, 0.55f));
    glass.glossiness = 1.0f;
    Material liquid = Material::Opaque(Color(1, 1, 1));
    liquid.emissive = Color(1, 1, 1, 0.25f);
    GameObject& bottle = root.world().CreateObject("Bottle", &root.transform());
    bottle.transform().SetLocalScale(glm::vec3(1.4f));
    bottle.AddComponent<engine::MeshRenderer>(BottleModel(), std::vector<Material>{liquid, glass, Material{}});
    // The liquid takes the potion's colour when the bottle starts falling.
    struct Tint : engine::Component {
        DyePotion* dye = nullptr;
        engine::MeshRenderer* renderer = nullptr;
        void Start() override {
            if (dye && renderer) {
                renderer->materials()[0].color = dye->fluidColor;
                renderer->materials()[0].emissive = dye->fluidColor.WithAlpha(0.3f);
            }
        }
    };
    auto& tint = root.AddComponent<Tint>();
    tint.dye = &dye;
    tint.renderer = bottle.GetComponent<engine::MeshRenderer>();
}

void PotionExplosion(GameObject& root) {
    root.SetTag(std::string(Egg::TAG_POTION_EXPLOSION));
    auto burst = engine::ParticlePresets::Splash(Color(1, 1, 1));
    burst.burst = 60;
    burst.sizeStart = 0.35f;
    burst.speedMin = 3.0f;
    burst.speedMax = 6.0f;
    root.AddComponent<engine::ParticleSystem>(burst);
    GameObject& sparkle = root.world().CreateObject("Sparkles", &root.transform());
    auto sparks = engine::ParticlePresets::Burst(Color(1, 1, 1));
    sparks.burst = 40;
    sparkle.AddComponent<engine::ParticleSystem>(sparks);
    root.AddComponent<PotionSplash>().lifetime = 1.4f;
}

void TapExplosion(GameObject& root, uint32_t colour) {
    auto burst = engine::ParticlePresets::Burst(Color::FromRgb(colour));
    burst.burst = 26;
    burst.sizeStart = 0.22f;
    root.AddComponent<engine::ParticleSystem>(burst);
    root.AddComponent<PotionSplash>().lifetime = 1.0f;
}

void ElementDialog(GameObject& root) {
    auto& card = DialogCard(root, "ChooseDragonElementDialog", 1100);
    Text(root, card, "ChooseElementTitle", TextKey("egg/chooseElement"), RectTransform::StretchWidth(0, 40, 140, 40, 40), 58);
    auto& grid = card.Add<engine::GridLayout>("ElementCells");
    grid.transform = RectTransform::Stretch(40, 200, 40, 240);
    grid.cellSize = {290, 300};
    grid.columns = 3;
    grid.centerRows = true;
    auto& chooser = root.AddComponent<ChooseDragonElement>();
    chooser.buttonFeedback = kClick;
    for (int i = 0; i < 6; ++i) {
        auto& slot = grid.Add<engine::Panel>("ElementSlot-" + std::to_string(i));
        slot.color = Color(1, 1, 1, 0);
        slot.raycastTarget = false;
        chooser.panelTemplates.push_back(&slot);
    }
    auto& close = CandyButton(root, card, "ChooseElementOk", TextKey("ok"), RectTransform::At({0.5f, 1}, {0, -120}, {440, 130}),
                              0x8BE36B, 0x41B64A);
    chooser.closeButton = &close;
    auto self = chooser.Weak(&chooser);
    close.onClick = [self] { if (self) self->closeDialog(); };
    GameObject* rootPtr = &root;
    chooser.dragonElementPrefab = [rootPtr](ChooseDragonElement&, Elements e, engine::Widget& slot) -> DragonElement* {
        const std::string name = "Element-" + std::string(ElementName(e));
        auto& button = slot.Add<engine::Button>(name);
        button.transform = RectTransform::Stretch(20, 10, 20, 10);
        button.color = Color::FromRgb(0xFFFFFF);
        button.bottomColor = Color::FromRgb(0xEDE3FF);
        button.gradient = true;
        button.cornerRadius = 48;
        button.shadowColor = Color(0.2f, 0.1f, 0.3f, 0.25f);
        auto& icon = button.Add<engine::Panel>(name + "-icon");
        // Pivot in the middle: the chosen element grows about its centre and stays clear of the label.
        icon.transform = RectTransform::At({0.5f, 0.0f}, {0, 90}, {100, 100});
        icon.transform.pivot = {0.5f, 0.5f};
        icon.raycastTarget = false;
        if (auto sprite = engine::Assets::LoadSprite(ElementsHelper::GetFileName(e)))
            icon.Icon(sprite->texture, sprite->height > 0 ? float(sprite->width) / float(sprite->height) : 1.0f);
        auto& label = button.Add<engine::Label>(name + "-name", "", 40);
        label.transform = RectTransform::At({0.5f, 1.0f}, {0, -42}, {240, 56});
        label.style.color = kInk;
        label.raycastTarget = false;
        Localize(*rootPtr, label, name + "-name", ElementsHelper::GetSoundFilePath(e));
        GameObject& item = rootPtr->world().CreateObject(name, &rootPtr->transform());
        auto& element = item.AddComponent<DragonElement>();
        element.elementImage = &icon;
        auto weak = element.Weak(&element);
        button.onClick = [weak] {
            if (DelayedTouch::TryTouch() && weak) weak->OnItemTap();
        };
        return &element;
    };
}

void HelpToCrackDialog(GameObject& root) {
    auto& card = DialogCard(root, "HelpToCrackDialog", 520);
    Text(root, card, "HelpToCrackText", TextKey("egg/helpToCrack"), RectTransform::Stretch(60, 50, 60, 190), 50);
    auto& ok = CandyButton(root, card, "HelpToCrackOk", TextKey("ok"), RectTransform::At({0.5f, 1}, {0, -50}, {420, 130}),
                           0xFFB347, 0xF0802C);
    auto& button = root.AddComponent<CrackShellDialogButton>();
    button.buttonFeedback = kClick;
    auto self = button.Weak(&button);
    ok.onClick = [self] { if (self) self->closeDialog(); };
}

void ShellCrushWidget(GameObject& root) {
    auto& layer = root.AddComponent<engine::UiElement>().Build<engine::Panel>("ShellCrushLayer");
    layer.transform = RectTransform::Stretch();
    layer.color = Color(0, 0, 0, 0);
    layer.raycastTarget = false;
    auto& card = Card(layer, "ShellCrushCard", RectTransform::At({0.5f, 1.0f}, {0, -230}, {900, 210}));
    card.raycastTarget = false;
    Text(root, card, "ShellCrushTitle", TextKey("egg/crackProgress"), RectTransform::StretchWidth(0, 20, 70, 40, 40), 44);
    auto& bar = card.Add<engine::FillBar>("ShellCrushBar");
    bar.transform = RectTransform::At({0.5f, 1.0f}, {0, -60}, {800, 64});
    bar.fillColor = Color::FromRgb(0xFFD65C);
    bar.fillBottomColor = Color::FromRgb(0xF29A1F);
    auto& value = card.Add<engine::Label>("ShellCrushValue", "0.00%", 42);
    value.transform = RectTransform::At({0.5f, 1.0f}, {0, -60}, {260, 64});
    value.shadowed = true;
    value.style.color = Color(1, 1, 1, 1);
    auto& progress = root.AddComponent<CrushProgress>();
    progress.crushProgressBar = &bar;
    progress.crushProgressValue = &value;
}

void ShellCrushHint(GameObject& root) {
    root.SetName("ShellCrushHint");
    auto& layer = root.AddComponent<engine::UiElement>().Build<engine::Panel>("ShellCrushHint");
    layer.transform = RectTransform::Stretch();
    layer.color = Color(0, 0, 0, 0);
    layer.raycastTarget = false;
    auto& bubble = layer.Add<engine::Panel>("ShellCrushHintBubble");
    bubble.transform = RectTransform::At({0.5f, 0.5f}, {0, 380}, {300, 110});
    bubble.Card(Color::FromRgb(0xFFFFFF), 55);
    bubble.raycastTarget = false;
    Text(root, bubble, "ShellCrushHintText", TextKey("egg/tapTheEgg"), RectTransform::Stretch(), 54, Color::FromRgb(0xF0802C));
}

void Flash(GameObject& root) {
    auto light = engine::ParticlePresets::Burst(Color::FromRgb(0xFFF6C8));
    light.burst = 120;
    light.sizeStart = 0.6f;
    light.sizeEnd = 0.1f;
    light.speedMin = 2.0f;
    light.speedMax = 7.0f;
    light.additive = true;
    root.AddComponent<engine::ParticleSystem>(light);
    GameObject& stars = root.world().CreateObject("FlashStars", &root.transform());
    stars.transform().SetLocalPosition({0, 1.3f, 0});
    auto sparkles = engine::ParticlePresets::Sparkles(Color::FromRgb(0xFFE9A8));
    sparkles.shapeSize = glm::vec3(1.8f);
    sparkles.rate = 60;
    stars.AddComponent<engine::ParticleSystem>(sparkles);
    root.AddComponent<PotionSplash>().lifetime = 4.0f;
}

void Newborn(GameObject& root) {
    root.SetName("Newborn");
    root.transform().SetLocalScale(glm::vec3(1.6f));
    // Facing the player, who looks along +z.
    root.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    root.AddComponent<NewBorn>();
}

void PreviewDialog(GameObject& root) {
    auto& layer = root.AddComponent<engine::UiElement>().Build<engine::Panel>("PreviewDialog");
    layer.transform = RectTransform::Stretch();
    layer.color = Color(0, 0, 0, 0);
    layer.raycastTarget = false;
    auto& top = Card(layer, "PreviewTitleCard", RectTransform::At({0.5f, 0.0f}, {0, 290}, {900, 200}));
    Text(root, top, "PreviewTitle", TextKey("egg/hatched"), RectTransform::Stretch(30, 20, 30, 20), 66);
    auto& dialog = root.AddComponent<NewbornPreviewDialog>();
    dialog.restartSound = "hatchery/restart";
    auto self = dialog.Weak(&dialog);
    auto& accept = CandyButton(root, layer, "PreviewAccept", TextKey("egg/accept"),
                               RectTransform::At({0.5f, 1.0f}, {0, -330}, {620, 150}), 0x8BE36B, 0x41B64A);
    accept.onClick = [self] { if (self) self->handleAcceptButton(); };
    auto& reset = CandyButton(root, layer, "PreviewReset", TextKey("egg/reset"),
                              RectTransform::At({0.5f, 1.0f}, {0, -150}, {520, 120}), 0xB48CFF, 0x7E5BEF);
    reset.GetLabel().style.size = 44;
    reset.onClick = [self] { if (self) self->handleResetButton(); };
}

void PausePanel(GameObject& root) {
    auto& layer = root.AddComponent<engine::UiElement>().Build<engine::Panel>("EggPausePanel");
    layer.transform = RectTransform::Stretch();
    layer.color = Color(0.1f, 0.02f, 0.2f, 0.45f);
    auto& card = Card(layer, "EggPauseCard", RectTransform::At({0.5f, 0.5f}, {0, 0}, {820, 640}));
    Text(root, card, "EggPauseTitle", TextKey("egg/pause"), RectTransform::StretchWidth(0, 40, 120, 30, 30), 72);
    auto& panel = root.AddComponent<EggPausePanel>();
    panel.buttonFeedback = kClick;
    auto self = panel.Weak(&panel);
    auto& resume = CandyButton(root, card, "EggPauseResume", TextKey("egg/resume"),
                               RectTransform::At({0.5f, 0.0f}, {0, 270}, {560, 140}), 0x8BE36B, 0x41B64A);
    resume.onClick = [self] { if (self) self->HandleResumeButton(); };
    auto& exit = CandyButton(root, card, "EggPauseExit", TextKey("egg/exit"),
                             RectTransform::At({0.5f, 0.0f}, {0, 450}, {560, 140}), 0xFF8A7A, 0xE04848);
    exit.onClick = [self] { if (self) self->HandleExitButton(); };
}

// --- the scene ---

void BuildScene(engine::World& world) {
    CareSound::RegisterClips();
    SceneChanger::AddTo(world);
    world.CreateObject("MusicAndSounds").AddComponent<MusicAndSounds>();
    world.CreateObject("Music").AddComponent<BackgroundMusic>("music-home");

    // A warm dusk: lilac sky, peach horizon, soft fog over the far hills.
    engine::RenderSettings& rs = engine::RenderSettings::Current();
    rs = engine::RenderSettings::Day();
    rs.sky.zenith = Color::FromRgb(0x7C6FD8);
    rs.sky.horizon = Color::FromRgb(0xFFC9A8);
    rs.sky.ground = Color::FromRgb(0xF3D9C8);
    rs.sky.sunColor = Color::FromRgb(0xFFE2B8);
    rs.sky.sunDirection = glm::normalize(glm::vec3(0.5f, 0.25f, 1.0f));
    rs.sky.clouds = 0.8f;
    rs.ambientSky = Color::FromRgb(0xC8B8F0);
    rs.ambientGround = Color::FromRgb(0xE0B89A);
    rs.sun.color = Color::FromRgb(0xFFE6CC);
    rs.fog.enabled = true;
    rs.fog.color = Color::FromRgb(0xE8C8D8);
    rs.fog.start = 14.0f;
    rs.fog.end = 45.0f;

    GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetLocalPosition({0.0f, 2.9f, -10.5f});
    camera.transform().LookAt({0.0f, 2.2f, 0.0f});
    camera.AddComponent<engine::CameraComponent>().lens.fieldOfViewDegrees = 50.0f;
    world.CreateObject("Sun").AddComponent<engine::Light>();

    Place(world, "Meadow", MeadowModel(), {Material{}}, {0, -0.05f, 4.0f});
    Shadow(world, {0, 0, 0}, 3.6f, 0.45f);
    Place(world, "Nest", NestModel(), {Material{}}, {0, 0, 0});

    // The egg: the shell's slot 0 takes the scales colour, slot 1 (the spots) the parts colour.
    GameObject& egg = world.CreateObject(std::string(Egg::EGG_OBJECT));
    egg.transform().SetLocalPosition({0, 0.18f, 0});
    auto& anim = egg.AddComponent<EggAnimator>();
    anim.vaporSound = "hatchery/vapor";
    Material shell = Material::Opaque(Color::FromRgb(0xFFF4E4));
    shell.glossiness = 0.6f;
    Material spots = Material::Opaque(Color::FromRgb(0xF3C9A0));
    Place(world, DyePotion::SHELL_OBJECT, EggModel(), {shell, spots}, {0, 0, 0}, {0, 20, 0}, glm::vec3(1), &egg.transform());
    GameObject& aura = world.CreateObject("EggAura", &egg.transform());
    aura.transform().SetLocalPosition({0, 1.3f, 0});
    auto magic = engine::ParticlePresets::Sparkles(Color::FromRgb(0xFFF3B0));
    magic.shapeSize = glm::vec3(1.6f);
    magic.rate = 14;
    aura.AddComponent<engine::ParticleSystem>(magic);

    // Crystals and flowers around the nest.
    const struct { glm::vec3 at; uint32_t colour; float scale; float yaw; } crystals[] = {
        {{-2.6f, 0, 1.2f}, 0x8FE3FF, 1.1f, 10}, {{2.8f, 0, 1.8f}, 0xFF9BE0, 1.3f, -20}, {{-3.8f, 0, 4.5f}, 0xB79BFF, 1.6f, 40},
        {{3.6f, 0, 5.2f}, 0x9BFFC8, 1.4f, 5}};
    for (const auto& c : crystals) {
        Place(world, "Crystal", CrystalModel(Color::FromRgb(c.colour)), {Glow(Color::FromRgb(c.colour), 0.45f)}, c.at,
              {0, c.yaw, 0}, glm::vec3(c.scale));
        Shadow(world, c.at, 1.2f * c.scale, 0.3f);
    }
    const uint32_t petals[] = {0xFF8FB1, 0xFFFFFF, 0xFFD65C, 0xB79BFF, 0xFF8FB1, 0x8FD3FF};
    for (int i = 0; i < 14; ++i) {
        const float a = float(i) * 2.39996f;
        const float r = 2.2f + float(i % 4) * 0.9f;
        const glm::vec3 at{std::cos(a) * r, 0.0f, std::sin(a) * r + 1.0f};
        if (at.z < -1.5f) continue;
        Place(world, "Flower", FlowerModel(Color::FromRgb(petals[i % 6])), {Material{}}, at, {0, a * 50.0f, 0}, glm::vec3(1.2f));
    }
    GameObject& fireflies = world.CreateObject("Fireflies");
    fireflies.transform().SetLocalPosition({0, 2.0f, 2.0f});
    auto flies = engine::ParticlePresets::Sparkles(Color::FromRgb(0xFFF0A0));
    flies.shapeSize = glm::vec3(6.0f);
    flies.rate = 6;
    fireflies.AddComponent<engine::ParticleSystem>(flies);

    GameObject& controller = world.CreateObject("GameEgg");
    Egg& e = controller.AddComponent<Egg>();
    e.pausePanelPrefab = "hatchery/pausePanel";
    e.tapExplosions = {"hatchery/tapExplosion-0", "hatchery/tapExplosion-1", "hatchery/tapExplosion-2"};
    e.newborn = "hatchery/newborn";
    e.flash = "hatchery/flash";
    e.tapShellCrush = {"hatchery/tapShell-0", "hatchery/tapShell-1", "hatchery/tapShell-2"};
    e.hatchShellCrush = "hatchery/hatch";
    e.vaporSound = "hatchery/vapor";
    e.flashBeam = "hatchery/flashBeam";
    e.coloringPotionsGrid = "hatchery/potionsGrid";
    e.chooseDragonScalesDialog = "hatchery/scalesDialog";
    e.chooseDragonPartsDialog = "hatchery/partsDialog";
    e.helpToCrackShellDialog = "hatchery/helpToCrackDialog";
    e.chooseDragonElementDialog = "hatchery/chooseElementDialog";
    e.previewDialog = "hatchery/previewDialog";
    e.shellCrush = "hatchery/shellCrush";
    e.shellCrushHelper = "hatchery/shellCrushHint";
    e.eggHeight = 2.6f;

    // The corner pause button, and the debug egg button.
    GameObject& ui = world.CreateObject("EggUI");
    auto& eggUi = ui.AddComponent<EggUI>();
    eggUi.pausePanelPrefab = "hatchery/pausePanel";
    eggUi.buttonClip = kClick;
    auto& hud = ui.AddComponent<engine::UiElement>().Build<engine::Panel>("EggHud");
    hud.transform = RectTransform::Stretch();
    hud.color = Color(0, 0, 0, 0);
    hud.raycastTarget = false;
    auto& pause = hud.Add<engine::Button>("EggPauseButton", "II");
    pause.transform = RectTransform::At({1, 0}, {-110, 110}, {130, 130});
    pause.color = Color::FromRgb(0xFFFFFF);
    pause.bottomColor = Color::FromRgb(0xEDE3FF);
    pause.gradient = true;
    pause.cornerRadius = 65;
    pause.GetLabel().style.size = 56;
    pause.GetLabel().style.color = kInk;
    pause.shadowColor = Color(0, 0, 0, 0.25f);
    auto uiSelf = eggUi.Weak(&eggUi);
    pause.onClick = [uiSelf] { if (uiSelf) uiSelf->OpenPauseEggPanel(); };
    if (GetEgg::Available()) {
        auto& getEgg = world.CreateObject("GetEgg").AddComponent<GetEgg>();
        auto& button = hud.Add<engine::Button>("GetEgg", "Get Egg");
        button.transform = RectTransform::At({1, 1}, {-150, -100}, {1080 / 2.5f, 1080 / 8.0f});
        button.transform.pivot = {0, 0};
        button.GetLabel().style.size = 1080 / 25.0f;
        auto self = getEgg.Weak(&getEgg);
        button.onClick = [self] { if (self) self->OnClick(); };
    }
}

} // namespace

void EggScene::Register() {
    if (!engine::CommandLine::IsRegistered("--debug"))
        engine::CommandLine::Register("--debug", false, "debug and cheat controls (the achievements reset, ...)");
    engine::Templates::Register("hatchery/scalesDialog", [](GameObject& r) { ScalesDialog(r, false); });
    engine::Templates::Register("hatchery/partsDialog", [](GameObject& r) { ScalesDialog(r, true); });
    engine::Templates::Register("hatchery/potionsGrid", PotionsGrid);
    engine::Templates::Register("hatchery/thrownPotion", ThrownPotion);
    engine::Templates::Register("hatchery/potionExplosion", PotionExplosion);
    engine::Templates::Register("hatchery/tapExplosion-0", [](GameObject& r) { TapExplosion(r, 0xFFE9A8); });
    engine::Templates::Register("hatchery/tapExplosion-1", [](GameObject& r) { TapExplosion(r, 0xFFB347); });
    engine::Templates::Register("hatchery/tapExplosion-2", [](GameObject& r) { TapExplosion(r, 0xFFFFFF); });
    engine::Templates::Register("hatchery/chooseElementDialog", ElementDialog);
    engine::Templates::Register("hatchery/helpToCrackDialog", HelpToCrackDialog);
    engine::Templates::Register("hatchery/shellCrush", ShellCrushWidget);
    engine::Templates::Register("hatchery/shellCrushHint", ShellCrushHint);
    engine::Templates::Register("hatchery/flash", Flash);
    engine::Templates::Register("hatchery/newborn", Newborn);
    engine::Templates::Register("hatchery/previewDialog", PreviewDialog);
    engine::Templates::Register("hatchery/pausePanel", PausePanel);
    engine::Scenes::Register(std::string(TlSceneManager::GAME_EGG), BuildScene);
}

} // namespace tolvane
