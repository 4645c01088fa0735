/*
 * Registers by name the builders for the things the runner makes: tiles, obstacles, items, effects
 * and panels. Each builder gets a root object and fills it with children, colliders and
 * components. Tiles hold no obstacles or item models themselves, only slots that carry template
 * names, so a name in a slot has to match one registered here. Panels share one pattern: PanelCard
 * makes the frame, a component goes on the same root, and the widgets it has to write to are
 * handed to it as pointers.
 */
#include "game/scenes/runner/RunnerTemplates.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/CommandLine.h"
#include "engine/render/ColorGradient.h"
#include "engine/render/Geometry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiElement.h"
#include "game/core/DelayedTouch.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/economy/ResourceCatalogue.h"
#include "game/models/FoodModels.h"
#include "game/minigames/runner/RunnerCollectible.h"
#include "game/minigames/runner/RunnerGameStarter.h"
#include "game/minigames/runner/RunnerObstacle.h"
#include "game/minigames/runner/RunnerOverPanel.h"
#include "game/minigames/runner/RunnerPausePanel.h"
#include "game/minigames/runner/RunnerTags.h"
#include "game/minigames/runner/RunnerTile.h"
#include "game/minigames/runner/UpgradesShop.h"
#include "game/progression/StatsMemory.h"
#include "game/scenes/runner/RunnerModels.h"

namespace tolvane {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::RectTransform;

namespace {

// Each of these names is used both in a slot's table and in Register. Sharing the constant keeps
// the two from drifting apart, which would leave a slot asking for a template nobody registered.
constexpr const char* kItemCoin = "runner/item-coin";
constexpr const char* kItemWood = "runner/item-wood";
constexpr const char* kItemStone = "runner/item-stone";
constexpr const char* kItemApple = "runner/item-apple";
constexpr const char* kItemFish = "runner/item-fish";
constexpr const char* kPillar = "runner/obstacle-pillar";
constexpr const char* kWagon = "runner/obstacle-wagon";
constexpr const char* kBar = "runner/obstacle-bar";
constexpr const char* kHurdle = "runner/obstacle-hurdle";

// Draws a model with a single opaque material in the default colour. Callers vary only the gloss,
// from 0.05 for the terrain to 0.9 for a coin.
void Show(GameObject& o, std::shared_ptr<const engine::Model> model, float gloss = 0.2f) {
    Material m = Material::Opaque(Color());
    m.glossiness = gloss;
    o.AddComponent<engine::MeshRenderer>(std::move(model), std::vector<Material>{m});
}

// Model, tag and box all go on a child, so whatever touches the collider finds the tag on that
// same object and not on the root. The box is centred at half its height to stand on the ground:
// the hurdle, 0.9 high, is centred at 0.45 and reaches from 0 to 0.9. With trigger set the box
// only reports contact; without it, it is solid.
void Obstacle(GameObject& root, std::shared_ptr<const engine::Model> model, std::string_view tag, glm::vec3 size,
              bool trigger) {
    GameObject& body = root.world().CreateObject("Body", &root.transform());
    Show(body, std::move(model));
    body.SetTag(std::string(tag));
    auto& box = body.AddComponent<engine::BoxCollider>(size, glm::vec3(0.0f, size.y / 2.0f, 0.0f));
    box.SetTrigger(trigger);
}

// A collectible slot: the item volume on the slot, the magnet volume on a child.
void Collectible(GameObject& tile, const glm::vec3& at, Resource resource, GenerateMode mode) {
    engine::World& w = tile.world();
    GameObject& slot = w.CreateObject("Collectible", &tile.transform());
    slot.transform().SetLocalPosition(at);
    slot.SetTag(std::string(RunnerTags::COIN));
    auto& item = slot.AddComponent<RunnerCollectible>();
    item.resource = resource;
    item.generateMode = mode;
    item.collectibles = {{Resource::RUNNER_COIN, kItemCoin},
                         {Resource::WOOD, kItemWood},
                         {Resource::STONE, kItemStone},
                         {Resource::APPLE, kItemApple},
                         {Resource::FISH, kItemFish}};
    // A random slot never gives a coin: the first entry is dropped, which leaves wood, stone,
    // apple and fish. It is removed by position, not by resource, so the coin has to stay first in
    // the list above.
    if (mode == GenerateMode::RANDOM) item.collectibles.erase(item.collectibles.begin());
    auto& volume = slot.AddComponent<engine::SphereCollider>(0.55f);
    volume.SetTrigger(true);
    item.itemCollider = &volume;
    GameObject& magnet = w.CreateObject("Magnet", &slot.transform());
    // Lanes are 1.6 apart, so the two outer ones are 3.2 from each other. A radius of 4.5
    // therefore covers every lane from any lane, and across the full 3.2 it still reaches about
    // 3.1 along the track.
    auto& reach = magnet.AddComponent<engine::SphereCollider>(4.5f);
    reach.SetTrigger(true);
    // The child refers back to the item weakly, while the item keeps plain pointers to both
    // colliders, which sit on its own object and on its child.
    magnet.AddComponent<RunnerMagnetVolume>().collectible = item.Weak(&item);
    item.magnetCollider = &reach;
}

// Places coins 2 apart from z0 onwards; a count of zero places none. On a start tile z0 is 2 and
// the count 6, which gives z 2, 4, 6, 8, 10 and 12, all within the tile's length of 15. The mode
// is SELECTED, so the coin entry stays in the slot's list.
void CoinLine(GameObject& tile, float x, float z0, int count, float y = 1.0f) {
    for (int i = 0; i < count; ++i)
        Collectible(tile, {x, y, z0 + static_cast<float>(i) * 2.0f}, Resource::RUNNER_COIN, GenerateMode::SELECTED);
}

// Marks a place along the track and gives RunnerObstacle one template for each obstacle type. The
// slot sits at x 0, as no lane or type is settled here.
void ObstacleSlot(GameObject& tile, float z) {
    GameObject& slot = tile.world().CreateObject("ObstacleSlot", &tile.transform());
    slot.transform().SetLocalPosition({0.0f, 0.0f, z});
    auto& o = slot.AddComponent<RunnerObstacle>();
    o.obstacleConfigs = {{RunnerObstacleType::VERTICAL, kPillar},
                         {RunnerObstacleType::HIGH, kBar},
                         {RunnerObstacleType::LOW, kHurdle},
                         {RunnerObstacleType::DOUBLE, kWagon}};
}

// The base of start, course and test tiles: the tile component, the model and a ground to run on.
void Track(GameObject& tile, int variant) {
    tile.AddComponent<RunnerTile>();
    Show(tile, RunnerModels::Tile(variant), 0.1f);
    GameObject& ground = tile.world().CreateObject("Ground", &tile.transform());
    // The box is centred at z 7.5, so it runs from the tile's origin to 15, and at y -0.5, so its
    // top is at 0, where the obstacles stand. At 5.4 wide it reaches 2.7 to each side, 1.1 beyond
    // the centre of an outer lane.
    ground.AddComponent<engine::BoxCollider>(glm::vec3(5.4f, 1.0f, 15.0f), glm::vec3(0.0f, -0.5f, 7.5f));
}

// Lane centres along x. The tiles below pick from them with a remainder of 3, so a change in the
// number of lanes must change those remainders too.
constexpr float kLanes[] = {-1.6f, 0.0f, 1.6f};

// Has no obstacle slots, so nothing blocks the runner here. Variant 0 takes lane 1, at x 0, where
// the runner starts; variants 1 and 2 take x 1.6 and x -1.6.
void StartTile(GameObject& tile, int variant) {
    Track(tile, variant);
    CoinLine(tile, kLanes[(variant + 1) % 3], 2.0f, 6);
}

// A course tile: two obstacle slots, a line of coins, a resource in another lane.
void CourseTile(GameObject& tile, int variant) {
    Track(tile, variant);
    // The slots are 7.5 apart, half a tile, so with tiles laid end to end the spacing carries on
    // into the next one: 4.5, 12, then 15 + 4.5 = 19.5.
    ObstacleSlot(tile, 4.5f);
    ObstacleSlot(tile, 12.0f);
    const float coins = kLanes[variant % 3];
    // The first coins lie at z 1, 3 and 5, past the slot at 4.5. The next two, at 8 and 10, hang
    // higher, at 1.6, ahead of the slot at 12.
    CoinLine(tile, coins, 1.0f, 3);
    CoinLine(tile, coins, 8.0f, 2, 1.6f);
    // Adding 2 before the remainder always gives another lane than the coins'. Variant 4 has its
    // coins in lane 4 % 3 = 1, at x 0, and its resource in lane 6 % 3 = 0, at x -1.6.
    Collectible(tile, {kLanes[(variant + 2) % 3], 1.0f, 8.2f}, Resource::WOOD, GenerateMode::RANDOM);
}

// The scale goes on a child, so the root's own transform stays free for whoever places the item.
void Item(GameObject& root, std::shared_ptr<const engine::Model> model, float scale, float gloss) {
    GameObject& look = root.world().CreateObject("Look", &root.transform());
    look.transform().SetLocalScale(glm::vec3(scale));
    Show(look, std::move(model), gloss);
}

// With once set, the preset's steady stream becomes a single puff: a rate of 0 stops the flow and
// one burst supplies all 24 particles. The settings are taken by value, so changing them here
// leaves the caller's copy alone.
void Effect(GameObject& root, engine::ParticleSettings s, bool once) {
    if (once) {
        s.looping = false;
        s.rate = 0.0f;
        s.burst = 24;
        s.duration = 0.1f;
    }
    auto& p = root.AddComponent<engine::ParticleSystem>(std::move(s), true);
    // Only a one-shot effect removes itself. The others stay until whoever made them takes them
    // away.
    p.destroyWhenDone = once;
}

// ---- Panels ----

engine::Panel& PanelCard(GameObject& root, const char* name, std::string_view title, glm::vec2 size) {
    // The frame shared by all four panels: a full-size layer with a backdrop, then a card with its
    // title. The names come from the one given, as in runner-over-card and runner-over-title.
    // Returns the card, to which the caller adds its own widgets.
    auto& layer = root.AddComponent<engine::UiElement>().Build<engine::Widget>(name);
    layer.transform = RectTransform::Stretch();
    UiKit::Backdrop(layer);
    auto& card = UiKit::Card(layer, std::string(name) + "-card", size);
    auto& heading = UiKit::KeyText(root, card, std::string(name) + "-title", title,
                                   RectTransform::StretchWidth(0, 36, 120, 30, 30), UiKit::TITLE_SIZE);
    heading.style.minSize = 40;
    return card;
}

void PausePanel(GameObject& root) {
    auto& card = PanelCard(root, "runner-pause", TextKey("runner/paused"), {820, 640});
    auto& panel = root.AddComponent<RunnerPausePanel>();
    // Button callbacks in the panels test a weak reference like this one first, so a press that
    // arrives after the panel is destroyed does nothing.
    auto self = panel.Weak(&panel);
    auto& resume =
        UiKit::KeyButton(root, card, "runner-resume", TextKey("runner/resume"),
                         RectTransform::At({0.5f, 0}, {0, 240}, {580, 150}), UiKit::GREEN, UiKit::GREEN_DARK);
    resume.onClick = [self] {
        if (self) self->HandleResumeButton();
    };
    auto& exit = UiKit::KeyButton(root, card, "runner-exit", TextKey("runner/endRun"),
                                  RectTransform::At({0.5f, 0}, {0, 430}, {580, 150}), UiKit::RED, UiKit::RED_DARK);
    exit.onClick = [self] {
        if (self) self->HandleExitButton();
    };
}

// Makes the layout only. Labels start at 0 or empty, and RunnerOverPanel gets pointers to the
// widgets it has to fill. These are set after AddComponent returns, so the component can't use
// them in its constructor.
void OverPanel(GameObject& root) {
    auto& card = PanelCard(root, "runner-over", TextKey("runner/runOver"), {960, 1320});
    auto& panel = root.AddComponent<RunnerOverPanel>();
    UiKit::KeyText(root, card, "runner-over-score-caption", TextKey("runner/score"),
                   RectTransform::StretchWidth(0, 170, 70, 40, 40), 46, 0x8A6A3A);
    auto& score = UiKit::Text(card, "runner-over-score", "0", 150, 0xE0862A);
    score.transform = RectTransform::StretchWidth(0, 240, 180, 40, 40);
    score.shadowed = true;
    panel.scoreLabel = &score;
    auto& best = UiKit::Text(card, "runner-over-best", "", 44);
    best.transform = RectTransform::StretchWidth(0, 430, 70, 40, 40);
    best.style.minSize = 28;
    panel.bestLabel = &best;
    // Its words depend on the haul, which the panel writes once it knows it.
    auto& haulCaption = UiKit::Text(card, "runner-over-haul-caption", "", 46, 0x8A6A3A);
    haulCaption.transform = RectTransform::StretchWidth(0, 520, 70, 40, 40);
    panel.haulCaption = &haulCaption;
    auto& scroll = card.Add<engine::ScrollView>("runner-over-haul-scroll");
    scroll.transform = RectTransform::StretchWidth(0, 600, 330, 40, 40);
    // Rows beyond the window of 330 are cut off at its edge instead of running over the widgets
    // below.
    scroll.clipChildren = true;
    auto& list = scroll.MakeContent<engine::LinearLayout>("runner-over-haul", engine::LinearLayout::Axis::VERTICAL);
    // The width is the card's 960 less a margin of 40 on each side, so it has to follow the card's
    // size. The height of 10 is only a start, as fitContent lets the rows decide it.
    list.transform.sizeDelta = {880, 10};
    list.fitContent = true;
    list.spacing = 12;
    list.crossAlign = engine::LinearLayout::Align::CENTER;
    panel.haulList = &list;
    auto self = panel.Weak(&panel);
    auto& video =
        UiKit::KeyButton(root, card, "runner-over-video", TextKey("runner/doubleHaul"),
                         RectTransform::At({0.5f, 1}, {0, -380}, {820, 140}), UiKit::ORANGE, UiKit::ORANGE_DARK);
    video.GetLabel().transform = RectTransform::Stretch(140, 8, 30, 8);
    auto& videoIcon = UiKit::Icon(video, "runner-over-video-icon", "ui-video", 90);
    videoIcon.transform = RectTransform::At({0, 0.5f}, {36, 0}, {90, 90});
    video.onClick = [self] {
        if (self) self->WatchAd();
    };
    panel.videoButton = &video;
    panel.videoIcon = &videoIcon;
    // Run again and menu share one row. Their positions are 430 apart and each is 400 wide, which
    // leaves a gap of 30.
    auto& again =
        UiKit::KeyButton(root, card, "runner-over-again", TextKey("runner/runAgain"),
                         RectTransform::At({0.5f, 1}, {-215, -200}, {400, 140}), UiKit::GREEN, UiKit::GREEN_DARK);
    again.onClick = [self] {
        if (self) self->OnPlayButton();
    };
    auto& menu = UiKit::KeyButton(root, card, "runner-over-menu", TextKey("runner/menu"),
                                  RectTransform::At({0.5f, 1}, {215, -200}, {400, 140}), UiKit::BLUE, UiKit::BLUE_DARK);
    menu.onClick = [self] {
        if (self) self->ToMenu();
    };
}

void HelpPanel(GameObject& root) {
    auto& card = PanelCard(root, "runner-help", TextKey("runner/howToPlay"), {960, 1280});
    auto& help = root.AddComponent<RunnerHelperPanel>();
    // One line of help: a picture and the key of its text.
    struct Line {
        const char* icon;
        std::string_view key;
    };
    const Line lines[] = {{"ui-fast", TextKey("runner/help/lanes")},
                          {"ui-star", TextKey("runner/help/jump")},
                          {"ui-moon", TextKey("runner/help/slide")},
                          {"icon-runner-coin", TextKey("runner/help/collect")},
                          {"icon-magnet-duration", TextKey("runner/help/powerUps")}};
    // Five lines, 150 apart, put the last at 170 + 4 * 150 = 770. A sixth would land at 920 and
    // run into the best score near the foot of the card.
    float y = 170;
    for (const Line& l : lines) {
        auto& icon = UiKit::Icon(card, std::string("runner-help-icon-") + l.icon, l.icon, 100);
        icon.transform = RectTransform::At({0, 0}, {50, y}, {100, 100});
        // The text box is 120 high and the icon 100, so the box starts 10 higher to share the
        // icon's middle.
        auto& text = UiKit::KeyText(root, card, "runner-help-line", l.key,
                                    RectTransform::At({0, 0}, {180, y - 10}, {740, 120}), 40);
        text.style.align = engine::TextAlign::LEFT;
        text.style.minSize = 24;
        y += 150;
    }
    // Read and put together once, while the panel is built, so a later change of the stat doesn't
    // show in this label.
    auto& best = UiKit::Text(
        card, "runner-help-best",
        Utils::Translate(TextKey("bestScore")) + ": " + Utils::FormatNumber(StatsMemory::GetStat(Stat::RUNNER_SCORE)),
        48, 0xE0862A);
    // Between the last line and the Start button, clear of both.
    best.transform = RectTransform::StretchWidth(1, -320, 80, 40, 40);
    auto self = help.Weak(&help);
    auto& go = UiKit::KeyButton(root, card, "runner-help-start", TextKey("runner/start"),
                                RectTransform::At({0.5f, 1}, {0, -150}, {600, 150}), UiKit::GREEN, UiKit::GREEN_DARK);
    go.onClick = [self] {
        if (self) self->StartGame();
    };
}

void ShopPanel(GameObject& root) {
    auto& card = PanelCard(root, "runner-shop", TextKey("runner/upgrades"), {1000, 1600});
    auto& shop = root.AddComponent<UpgradesShop>();
    auto& wallet = card.Add<engine::Panel>("runner-shop-wallet");
    wallet.transform = RectTransform::At({0.5f, 0}, {0, 160}, {420, 100});
    wallet.Card(Color::FromRgb(0x3A2458).WithAlpha(0.85f), 50.0f);
    auto& coinIcon =
        UiKit::Icon(wallet, "runner-shop-coin",
                    ResourceCatalogue::Find(ResourceCatalogue::Default(), Resource::RUNNER_COIN).sprite, 70);
    coinIcon.transform = RectTransform::At({0, 0.5f}, {20, 0}, {70, 70});
    auto& coins = UiKit::Text(wallet, "runner-shop-coins", "0", 54, 0xFFE58A);
    coins.transform = RectTransform::Stretch(100, 0, 20, 0);
    shop.coinsLabel = &coins;
    auto& scroll = card.Add<engine::ScrollView>("runner-shop-scroll");
    // The large top inset leaves room for the title and the wallet above the list.
    scroll.transform = RectTransform::Stretch(30, 290, 30, 40);
    scroll.clipChildren = true;
    auto& list = scroll.MakeContent<engine::LinearLayout>("runner-shop-list", engine::LinearLayout::Axis::VERTICAL);
    // The card's 1000 less the scroll view's 30 on each side; the height again comes from the
    // rows.
    list.transform.sizeDelta = {940, 10};
    list.fitContent = true;
    list.spacing = 18;
    list.crossAlign = engine::LinearLayout::Align::CENTER;
    shop.listContent = &list;
    auto self = shop.Weak(&shop);
    // Runner coins to try the rows with, in debug runs only.
    if (engine::CommandLine::Has("--debug")) {
        auto& cheat = UiKit::TextButton(card, "runner-shop-debug", "+100", UiKit::GREY, UiKit::GREY_DARK, {200, 90});
        cheat.transform = RectTransform::At({0, 0}, {40, 165}, {200, 90});
        cheat.onClick = [self] {
            if (self && DelayedTouch::TryTouch()) self->DebugAddCoins();
        };
    }
    UiKit::CloseCross(card).onClick = [self] {
        if (self && DelayedTouch::TryTouch()) self->ClosePanel();
    };
}

} // namespace

// Serves both as the course's list of start tiles and as the source of names for Register, which
// reads it by index. Its length must match the loop there, or an entry stays unregistered or the
// index runs past the end.
std::vector<std::string> RunnerTemplates::InitialTiles() {
    return {"runner/tile-start-0", "runner/tile-start-1", "runner/tile-start-2"};
}

// Tied to a loop in Register in the same way. Lanes repeat after three variants, so tile-0 and
// tile-3 place their slots and coins alike and can differ only in the track model and in what
// their slots yield.
std::vector<std::string> RunnerTemplates::Tiles() {
    return {"runner/tile-0", "runner/tile-1", "runner/tile-2", "runner/tile-3", "runner/tile-4", "runner/tile-5"};
}

// Has to run before a scene uses any of these names, which RunnerScenes::Register sees to.
void RunnerTemplates::Register() {
    using engine::Templates;
    // The index is captured by value, because the builders are used after the loop, when its
    // counter no longer exists.
    for (int i = 0; i < 3; ++i)
        Templates::Register(InitialTiles()[static_cast<size_t>(i)], [i](GameObject& r) { StartTile(r, i); });
    for (int i = 0; i < 6; ++i)
        Templates::Register(Tiles()[static_cast<size_t>(i)], [i](GameObject& r) { CourseTile(r, i); });
    // Bare track with neither coins nor slots. It is in neither of the two lists above;
    // BuildCourse names it directly for a test course.
    Templates::Register("runner/tile-test", [](GameObject& r) { Track(r, 0); });
    // Scenery only: it has no collider, so nothing can run into it or stand on it.
    Templates::Register(std::string(TERRAIN), [](GameObject& r) { Show(r, RunnerModels::Terrain(), 0.05f); });
    // Solid and narrow enough to pass in the next lane: half its width is 0.65 and the runner's
    // radius 0.5, together 1.15, against a lane spacing of 1.6.
    Templates::Register(kPillar, [](GameObject& r) {
        Obstacle(r, RunnerModels::Pillar(), RunnerTags::OBSTACLE, {1.3f, 2.4f, 1.1f}, false);
    });
    // At 2.9 wide it can cover two lane centres, which are 1.6 apart, but not all three, which
    // span 3.2.
    Templates::Register(kWagon, [](GameObject& r) {
        Obstacle(r, RunnerModels::Wagon(), RunnerTags::OBSTACLE, {2.9f, 2.3f, 1.8f}, false);
    });
    // As wide as the ground, so no lane avoids it. Its box also starts at the ground, so the
    // collider's shape doesn't let a slide through: that is up to the code that handles the
    // trigger and its tag.
    Templates::Register(kBar, [](GameObject& r) {
        Obstacle(r, RunnerModels::HighBar(), RunnerTags::HIGH_OBSTACLE, {5.4f, 2.6f, 0.4f}, true);
    });
    // Spans the whole track as well, but is only 0.9 high, so a jump can clear the box itself.
    Templates::Register(kHurdle, [](GameObject& r) {
        Obstacle(r, RunnerModels::Hurdle(), RunnerTags::LOW_OBSTACLE, {5.4f, 0.9f, 0.4f}, true);
    });
    Templates::Register(kItemCoin, [](GameObject& r) { Item(r, RunnerModels::Coin(), 1.0f, 0.9f); });
    Templates::Register(kItemWood, [](GameObject& r) { Item(r, RunnerModels::Log(), 1.0f, 0.1f); });
    Templates::Register(kItemStone, [](GameObject& r) { Item(r, RunnerModels::Rock(), 1.0f, 0.2f); });
    Templates::Register(kItemApple, [](GameObject& r) { Item(r, FoodModels::Build("Food-Apple"), 1.3f, 0.5f); });
    Templates::Register(kItemFish, [](GameObject& r) { Item(r, FoodModels::Build("Food-Fish"), 1.3f, 0.5f); });
    // The one effect here that plays once and then destroys itself; slide, magnet and shield keep
    // going.
    Templates::Register(std::string(FLY_UP_EFFECT), [](GameObject& r) {
        engine::ParticleSettings s = engine::ParticlePresets::Smoke();
        s.colorOverLifetime = engine::ColorGradient::FadeOut(Color::FromRgb(0xF2E6CC));
        Effect(r, s, true);
    });
    Templates::Register(std::string(SLIDE_EFFECT), [](GameObject& r) {
        engine::ParticleSettings s = engine::ParticlePresets::Smoke();
        s.colorOverLifetime = engine::ColorGradient::FadeOut(Color::FromRgb(0xC8B48C));
        Effect(r, s, false);
    });
    Templates::Register(std::string(MAGNET_EFFECT), [](GameObject& r) {
        // The template lifts itself by 1. A caller that resets the local position after making it
        // drops the effect to its parent's origin.
        r.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        Effect(r, engine::ParticlePresets::Sparkles(Color::FromRgb(0xFFD35A)), false);
    });
    Templates::Register(std::string(SHIELD_EFFECT), [](GameObject& r) {
        r.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        Material glass = Material::Transparent(Color::FromRgb(0x6EC6FF).WithAlpha(0.28f));
        glass.emissive = Color::FromRgb(0x6EC6FF).WithAlpha(0.35f);
        glass.glossiness = 1.0f;
        // The mesh is built for the first shield and shared by later ones; only the material is
        // made anew each time.
        static const auto bubble = engine::Model::FromMesh(engine::Geometry::Sphere(1.6f, 20, 14));
        r.AddComponent<engine::MeshRenderer>(bubble, std::vector<Material>{glass});
        Effect(r, engine::ParticlePresets::Sparkles(Color::FromRgb(0x9ADFFF)), false);
    });
    Templates::Register(std::string(PAUSE_PANEL), PausePanel);
    Templates::Register(std::string(OVER_PANEL), OverPanel);
    Templates::Register(std::string(HELP_PANEL), HelpPanel);
    Templates::Register(std::string(UPGRADES_SHOP), ShopPanel);
}

} // namespace tolvane
