/*
 * Builds the care scenes' objects in code and registers the builders under template names, so that
 * they can be made by name. A builder receives a root object and fills it with components, child
 * objects or widgets: FeederSystem makes the solid things round the cauldron, FeederPanel the
 * whole cooking screen. FeederPanel puts FeederUI and its helper components on the same root as
 * the widgets and joins them by plain pointers, so these parts have to live and go together.
 * Register also sets up the sound clips.
 */
#include "game/care/CareTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "game/care/CareSound.h"
#include "game/care/PotionSplash.h"
#include "engine/render/Geometry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelBuilder.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiElement.h"
#include "game/care/AnimatedHorizontalProgressBar.h"
#include "game/care/BellHandler.h"
#include "game/care/FeederUI.h"
#include "game/care/FoodShop.h"
#include "game/care/LadleLayer.h"
#include "game/care/NumberProgressBar.h"
#include "game/core/ScrollHint.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"

namespace tolvane {

namespace {

using engine::Color;

// Two bursts go off together: 30 particles from the root itself and 20 from a child object, which
// has a particle system of its own and stays placed relative to the root.
void PoopSplat(engine::GameObject& root) {
    auto s = engine::ParticlePresets::Burst(Color::FromRgb(0xFFF3B0));
    s.burst = 30;
    root.AddComponent<engine::ParticleSystem>(s);
    auto bubbles = engine::ParticlePresets::Splash(Color::FromRgb(0xBFE9FF));
    bubbles.burst = 20;
    root.world().CreateObject("SplatBubbles", &root.transform()).AddComponent<engine::ParticleSystem>(bubbles);
    root.AddComponent<PotionSplash>().lifetime = 1.2f;
}

using engine::Geometry;
using engine::Material;
using engine::RectTransform;

// Position and angles are local to `parent`. A null model adds no renderer, which leaves a bare
// object to hang other things on, as the bell's pivot and the steam do.
engine::GameObject& Part(engine::GameObject& parent, const char* name, std::shared_ptr<const engine::Model> model,
                         std::vector<Material> materials, glm::vec3 at, glm::vec3 euler = glm::vec3(0)) {
    engine::GameObject& o = parent.world().CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalEulerAngles(euler);
    if (model) o.AddComponent<engine::MeshRenderer>(std::move(model), std::move(materials));
    return o;
}

// What appears round the cauldron while cooking: the bell on its post, the ladle, the soup that
// forms and the steam over it.
void FeederSystem(engine::GameObject& root) {
    const Color wood = Color::FromRgb(0xA9764F), brass = Color::FromRgb(0xF2C14E);
    engine::ModelBuilder post;
    post.Add(Geometry::Cylinder(0.12f, 3.6f, 10, 0.03f, wood), glm::vec3(0, 1.8f, 0));
    // The beam is 1.3 long and centred 0.55 to the side, so it runs from 0.1 behind the post's
    // axis to 1.2 in front of it. Its underside is at 3.55 - 0.09 = 3.46, where the bell hangs.
    post.Add(Geometry::RoundedBox({1.3f, 0.18f, 0.18f}, 0.05f, 2, wood), glm::vec3(0.55f, 3.55f, 0));
    Part(root, "BellPost", post.Build(), {Material{}}, {-2.6f, 0, -1.4f});
    // The pivot is at the bell's top, not its middle, so turning it swings the body below. It lies
    // 1.05 along the beam from the post (-2.6 + 1.05 = -1.55); move the post and this has to move
    // as well.
    engine::GameObject& pivot = Part(root, "Bell", nullptr, {}, {-1.55f, 3.45f, -1.4f});
    engine::ModelBuilder bell;
    bell.Add(Geometry::Lathe({{0.05f, -0.05f, 0, 1},
                              {0.45f, -0.75f, 0.9f, 0.3f},
                              {0.32f, -0.35f, 0.9f, 0.2f},
                              {0.15f, 0.0f, 0.5f, 1.0f}},
                             20, brass),
             glm::vec3(0));
    bell.Add(Geometry::Sphere(0.1f, 10, 8, Color::FromRgb(0x8A6A2A)), glm::vec3(0, -0.78f, 0));
    Material shiny = Material::Opaque(Color(1, 1, 1));
    shiny.glossiness = 1.0f;
    Part(pivot, "BellBody", bell.Build(), {shiny}, {0, 0, 0});
    // The sphere spans local y from -1.0 to 0.2, enough to take in the clapper's lowest point at
    // -0.88. It sits on the pivot and not on BellBody, beside the handler.
    pivot.AddComponent<engine::SphereCollider>(0.6f, glm::vec3(0, -0.4f, 0));
    pivot.AddComponent<BellHandler>();

    engine::ModelBuilder ladle;
    ladle.Add(Geometry::Capsule(0.09f, 2.8f, 8, 3, Color::FromRgb(0xD9A46A)), glm::vec3(0, 1.2f, 0));
    // Squashing the sphere to 0.45 of its height turns it into the ladle's shallow bowl.
    ladle.Add(Geometry::Sphere(0.3f, 14, 8, Color::FromRgb(0xC98F55)), glm::vec3(0, -0.2f, 0), {},
              glm::vec3(1, 0.45f, 1));
    Part(root, "Ladle", ladle.Build(), {Material{}}, {0.3f, 2.5f, 0.2f}, {15, 0, -20});

    Material soup = Material::Opaque(Color::FromRgb(0xF0A23C));
    soup.emissive = Color::FromRgb(0xFF9A3C).WithAlpha(0.12f);
    soup.glossiness = 0.5f;
    // The disc's radius of 1.3 equals the half width of the pot's inside in CauldronHelper, and
    // its height is close to that box's centre at 2.4. Change them together, or the ladle's bounds
    // no longer fit the soup.
    engine::GameObject& liquid = Part(
        root, "CauldronLiquid", engine::Model::FromMesh(Geometry::Cylinder(1.3f, 0.06f, 28)), {soup}, {0, 2.37f, 0});
    auto bubbles = engine::ParticlePresets::Bubbles();
    bubbles.shapeSize = glm::vec3(1.0f);
    // As a child of the liquid, the bubbles keep their place on the surface when the liquid is
    // moved.
    liquid.world().CreateObject("SoupBubbles", &liquid.transform()).AddComponent<engine::ParticleSystem>(bubbles);
    engine::GameObject& steam = Part(root, "CauldronSteamBurst", nullptr, {}, {0, 2.6f, 0});
    auto s = engine::ParticlePresets::Steam();
    // Scales the preset's own rate instead of replacing it, so a change to the preset carries
    // through to here.
    s.rate *= 3.0f;
    steam.AddComponent<engine::ParticleSystem>(s);
}

engine::Label& Caption(engine::GameObject& root, engine::Widget& parent, const std::string& name, std::string_view key,
                       float size) {
    // The text starts empty because Localize supplies it from `key`.
    engine::Label& l = UiKit::Text(parent, name, "", size);
    UiKit::Localize(root.world(), root, l, key);
    return l;
}

// The feeder's panel: the hint on top, the bars under it, the food row at the bottom, the
// stirring surface over everything while stirring, and the close cross.
void FeederPanel(engine::GameObject& root) {
    auto& layer = root.AddComponent<engine::UiElement>().Build<engine::Panel>("FeederPanel");
    layer.transform = RectTransform::Stretch();
    layer.color = Color(0, 0, 0, 0);
    // This panel covers the screen only to place its children. With raycasts off it does not take
    // touches that land between them, so those can still go to the scene, for example to the bell.
    layer.raycastTarget = false;
    auto& ui = root.AddComponent<FeederUI>();

    // Stirring: a surface over the whole screen that takes the finger's drag.
    auto& ladleSurface = layer.Add<engine::Panel>("LadleLayer");
    ladleSurface.transform = RectTransform::Stretch();
    ladleSurface.color = Color(0, 0, 0, 0);
    // Hidden until stirring starts; a surface this large would otherwise catch drags meant for
    // something else.
    ladleSurface.active = false;
    auto& ladle = root.AddComponent<LadleLayer>();
    ladle.feederUI = &ui;
    // The handlers keep this plain pointer, so the component must last as long as the widget. Both
    // belong to the same root.
    LadleLayer* lp = &ladle;
    ladleSurface.onBeginDrag = [lp](const engine::PointerData& e) { lp->BeginDrag(e.position); };
    ladleSurface.onDrag = [lp](const engine::PointerData& e) { lp->Drag(e.position); };
    ladleSurface.onEndDrag = [lp](const engine::PointerData&) { lp->EndDrag(); };
    ui.ladleLayerObj = &ladleSurface;
    ui.ladleLayer = &ladle;

    auto& hintCard = layer.Add<engine::Panel>("FeederHintCard");
    hintCard.transform = RectTransform::At({0.5f, 0.0f}, {0, 230}, {900, 150});
    hintCard.Card(Color::FromRgb(UiKit::CREAM), 50);
    hintCard.raycastTarget = false;
    auto& hint = UiKit::Text(hintCard, "FeederHint", "", 50);
    hint.transform = RectTransform::Stretch(30, 10, 30, 10);
    ui.hint = &hint;

    // Makes a card with a title and a bar. The bar is returned for the progress component, while
    // the card goes out through `group`, so title and bar can be shown or hidden as one. Both
    // calls use the same position, so only one card should be active at a time; the stirring one
    // starts hidden.
    auto bar = [&](const std::string& name, std::string_view key, uint32_t fill,
                   engine::Widget*& group) -> engine::FillBar& {
        auto& card = layer.Add<engine::Panel>(name);
        card.transform = RectTransform::At({0.5f, 0.0f}, {0, 420}, {900, 170});
        card.Card(Color::FromRgb(0xFFFFFF).WithAlpha(0.92f), 46);
        card.raycastTarget = false;
        auto& title = Caption(root, card, name + "Title", key, 36);
        title.transform = RectTransform::StretchWidth(0.0f, 12, 56, 30, 30);
        auto& fb = card.Add<engine::FillBar>(name + "Bar");
        fb.transform = RectTransform::StretchWidth(1.0f, -30, 52, 40, 40);
        fb.fillColor = Color::FromRgb(fill);
        // The lower edge is the fill colour moved a fifth of the way to black: a red of 255
        // becomes 204.
        fb.fillBottomColor = Color::Lerp(Color::FromRgb(fill), Color(0, 0, 0, 1), 0.2f);
        group = &card;
        return fb;
    };
    // This call also sets ui.fillingProgressBars, which the calorie label below dereferences, so
    // it has to come first.
    engine::FillBar& filling = bar("FillingBars", TextKey("feeder/cauldron"), 0xFFB347, ui.fillingProgressBars);
    auto& fillingBar = root.AddComponent<AnimatedHorizontalProgressBar>();
    fillingBar.progressSlider = &filling;
    fillingBar.fillColor = Color::FromRgb(0xFFB347);
    fillingBar.backgroundColor = Color(0, 0, 0, 0.15f);
    ui.fillingProgressBar = &fillingBar;
    auto& kcal = UiKit::Text(*ui.fillingProgressBars, "FeederKcal", "0", 36);
    // Shares the title's row. Insets of 660 on the left and 30 on the right leave 210 of the
    // card's 900 units, at the right end, so a long title can run into the number.
    kcal.transform = RectTransform::StretchWidth(0.0f, 12, 56, 660, 30);
    auto& counter = root.AddComponent<NumberProgressBar>();
    counter.textCounter = &kcal;
    ui.kcalProgress = &counter;
    engine::FillBar& spinning = bar("SpinningBars", TextKey("feeder/stirring"), 0x8BE36B, ui.spinningProgressBars);
    auto& spinningBar = root.AddComponent<AnimatedHorizontalProgressBar>();
    spinningBar.progressSlider = &spinning;
    spinningBar.fillColor = Color::FromRgb(0x8BE36B);
    spinningBar.backgroundColor = Color(0, 0, 0, 0.15f);
    ui.spinningProgressBar = &spinningBar;
    ui.spinningProgressBars->active = false;

    // The foods the player owns, in a row at the bottom.
    auto& picker = layer.Add<engine::Panel>("FoodsPicker");
    picker.transform = RectTransform::StretchWidth(1.0f, -190, 300, 30, 30);
    picker.Card(Color::FromRgb(UiKit::CREAM).WithAlpha(0.95f), 56);
    // The shop's tile stands at the right end, outside the scrolling row, so it never scrolls away.
    constexpr float shopWidth = 190, gap = 20;
    auto& scroll = picker.Add<engine::ScrollView>("FoodsScroll");
    // The right inset is 20 + 190 + 20 = 230: the shop tile with a gap on each side. The tile's
    // slot below uses the same constants, so the two stay clear of each other.
    scroll.transform = RectTransform::Stretch(gap, gap, gap + shopWidth + gap, gap);
    scroll.horizontal = true;
    scroll.vertical = false;
    // Without clipping, foods scrolled to the side would be drawn over the shop tile.
    scroll.clipChildren = true;
    auto& row = scroll.MakeContent<engine::HorizontalLayout>("FoodsList");
    // The width of 100 is only a start, as fitContent lets the row grow with its tiles. The height
    // of 240 fits the 260 that the gaps leave of the picker's 300.
    row.transform.sizeDelta = {100, 240};
    row.spacing = gap;
    row.fitContent = true;
    auto& shopSlot = picker.Add<engine::Widget>("FoodsShopSlot");
    shopSlot.transform = RectTransform::At({1, 0.5f}, {-gap, 0}, {shopWidth, 220});
    ScrollHint::Over(picker, scroll, shopWidth + gap);
    ui.listContent = &row;
    ui.shopSlot = &shopSlot;
    ui.foodsPicker = &picker;

    // Both notices use the same place above the food row and start hidden. FeederUI gets the cards
    // by pointer so that it can switch them on.
    auto need = [&](const char* name, std::string_view key, uint32_t colour) -> engine::Widget* {
        auto& card = layer.Add<engine::Panel>(name);
        card.transform = RectTransform::At({0.5f, 1.0f}, {0, -560}, {520, 120});
        card.Card(Color::FromRgb(colour), 60);
        card.raycastTarget = false;
        auto& t = Caption(root, card, std::string(name) + "Text", key, 46);
        t.style.color = Color(1, 1, 1, 1);
        t.transform = RectTransform::Stretch();
        card.active = false;
        return &card;
    };
    ui.hungerAttributePanel = need("HungerAttributePanel", TextKey("feeder/hungerUp"), 0x6EDB6E);
    ui.happinessAttributePanel = need("HappinessAttributePanel", TextKey("feeder/happinessDown"), 0xFF7A7A);

    auto& close = UiKit::CloseCross(layer);
    close.SetName("FeederClose");
    close.transform = RectTransform::At({1.0f, 0.0f}, {-100, 110}, {130, 130});
    FeederUI* up = &ui;
    close.onClick = [up] { up->OnCloseFeeder(); };
}

} // namespace

void CareTemplates::EntranceButton(engine::GameObject& root, const char* icon, std::string_view key, uint32_t top,
                                   uint32_t bottom) {
    auto& button = root.AddComponent<engine::UiElement>().Build<engine::Button>("EntranceButton");
    button.transform = RectTransform::At({0.5f, 1.0f}, {0, -620}, {220, 220});
    button.color = Color::FromRgb(top);
    button.bottomColor = Color::FromRgb(bottom);
    button.gradient = true;
    // Half of the 220 size, which makes the square a circle; change the two together.
    button.cornerRadius = 110;
    button.outlineColor = Color(1, 1, 1, 0.95f);
    button.outlineWidth = 8;
    button.shadowColor = Color(0, 0, 0, 0.3f);
    auto& picture = UiKit::Icon(button, "EntranceIcon", icon, 120);
    picture.transform = RectTransform::At({0.5f, 0.5f}, {0, -10}, {120, 120});
    // The icon lies over the button's middle, so it must let touches through to the button.
    picture.raycastTarget = false;
    // The caption sits on its own cream pill under the button: white text over grass, water or
    // stones could not be read.
    auto& pill = button.Add<engine::Panel>("EntranceCaptionPill");
    pill.transform = RectTransform::At({0.5f, 1.0f}, {0, 86}, {240, 64});
    pill.Card(Color::FromRgb(UiKit::CREAM).WithAlpha(0.95f), 32);
    // The caption presses the button too (a touch on it bubbles up) and never reaches the world.
    pill.raycastTarget = true;
    auto& caption = Caption(root, pill, "EntranceCaption", key, 40);
    caption.transform = RectTransform::Stretch(10, 0, 10, 0);
    caption.style.color = Color::FromRgb(UiKit::INK);
}

namespace {

// Turns the bubble preset into a single puff: with looping off and a rate of 0, just the burst of
// 14 comes out.
void Bubbles(engine::GameObject& root) {
    auto b = engine::ParticlePresets::Bubbles();
    b.looping = false;
    b.burst = 14;
    b.rate = 0;
    b.shapeSize = glm::vec3(0.4f);
    root.AddComponent<engine::ParticleSystem>(b);
    root.AddComponent<PotionSplash>().lifetime = 1.5f;
}

} // namespace

// The names here are the contract with whoever instantiates the templates, so renaming one means
// changing its users too. RegisterClips guards itself against a second call.
void CareTemplates::Register() {
    CareSound::RegisterClips();
    engine::Templates::Register("care/poopSplat", PoopSplat);
    engine::Templates::Register("care/feederSystem", FeederSystem);
    engine::Templates::Register("care/bubbles", Bubbles);
    engine::Templates::Register("care/feederPanel", FeederPanel);
    engine::Templates::Register(FoodShop::TEMPLATE, [](engine::GameObject& r) {
        // Goes on first, so the root already has its UiElement when FoodShop is added.
        r.AddComponent<engine::UiElement>();
        r.AddComponent<FoodShop>();
    });
    // A template builder receives only the root, so small lambdas fix the rest. The three entrance
    // buttons differ in icon, text key and the two gradient colours.
    engine::Templates::Register("care/drinkButton", [](engine::GameObject& r) {
        CareTemplates::EntranceButton(r, "elements_water", TextKey("care/drink"), 0x5DB8FF, 0x2F7FE0);
    });
    engine::Templates::Register("care/shopButton", [](engine::GameObject& r) {
        CareTemplates::EntranceButton(r, "icon-cake", TextKey("care/shop"), 0xFF8FB1, 0xE0507A);
    });
    engine::Templates::Register("care/feedButton", [](engine::GameObject& r) {
        CareTemplates::EntranceButton(r, "icon-apple", TextKey("care/cook"), 0xFFB347, 0xEC7A22);
    });
}

} // namespace tolvane
