/*
 * Builds the home screen's interface in code and ties it to a UIGame component. Build creates the
 * HUD object and its root widget, packs them into HudParts and passes that to one function for
 * each area; these add widgets, connect clicks to UIGame methods and store pointers to panels and
 * buttons in UIGame. The regular panel starts visible and the panels of the other modes start
 * inactive. Attach adds all this to the registered home scene by wrapping its builder, so the
 * scene itself is built first.
 */
#include "game/scenes/HomeHud.h"

#include "engine/runtime/CommandLine.h"

#include "game/care/Sponge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiElement.h"
#include "game/core/FeedbackSound.h"
#include "game/core/PlayerText.h"
#include "game/core/Names.h"
#include "game/core/Tags.h"
#include "game/core/TlSceneManager.h"
#include "game/core/DelayedTouch.h"
#include "game/core/UiKit.h"
#include "game/minigames/fetch/GameDebugOptions.h"
#include "game/core/Utils.h"
#include "game/pet/DragonMemory.h"
#include "game/pet/Property.h"
#include "game/pet/UIGame.h"
#include "game/progression/ProgressionTemplates.h"

namespace tolvane {

using engine::Color;
using engine::RectTransform;

namespace {

using Handler = void (UIGame::*)();

// Makes a tile with a picture and a caption. IconTile hands the caption back through the pointer,
// so its width can be changed and its text localized here. The click calls the given UIGame method
// through a weak reference, which makes it do nothing once the HUD is gone.
engine::Button& ActionButton(engine::Widget& parent, engine::World& world, engine::GameObject& owner,
                             engine::WeakRef<UIGame> hud, const char* name, const char* icon, std::string_view key,
                             Handler press, uint32_t top, uint32_t bottom) {
    engine::Label* caption = nullptr;
    auto& b = UiKit::IconTile(parent, name, icon, top, bottom, 150, {180, 210}, UiKit::CAPTION_SIZE, &caption);
    b.onClick = [hud, press] {
        if (hud) (hud.get()->*press)();
    };
    // Captions may use the gap between tiles: the longest ("Garderoba", "Alimentar") keep their size.
    caption->transform.sizeDelta.x = 196;
    caption->shadowed = true;
    caption->style.minSize = 26;
    UiKit::Localize(world, owner, *caption, key);
    return b;
}

// A bottom bar holding the panel of one mode.
engine::Panel& ModePanel(engine::Widget& root, const std::string& name, float height) {
    // The bar spans the width at the bottom, 20 from the edges. It is active when it comes back;
    // callers that build a panel for a special mode switch it off themselves.
    auto& p = root.Add<engine::Panel>(name);
    p.transform = RectTransform::StretchWidth(1, -20, height, 20, 20);
    p.color = Color(0.1f, 0.08f, 0.2f, 0.45f);
    p.cornerRadius = UiKit::BAR_RADIUS;
    // A touch on the bar, between its buttons, is the interface's: it never reaches the world.
    p.raycastTarget = true;
    return p;
}

// Builds one need in two parts: the widgets that show it, and a world object whose Property
// component is given the bar and the number to work with.
void NeedChip(engine::Widget& parent, engine::World& world, engine::GameObject& owner, DragonParameters param,
              const char* icon, std::string_view key, uint32_t fill, uint32_t fillBottom) {
    auto& chip = parent.Add<engine::Panel>(std::string("need-") + icon);
    // The same size as the cells of the grid in BuildNeeds; change both together.
    chip.transform.sizeDelta = {500, 112};
    chip.color = Color(1, 1, 1, 0.88f);
    // Half of the height of 112, which rounds the ends completely. The badge does the same with 48
    // of 96 and becomes a circle.
    chip.cornerRadius = 56;
    chip.shadowColor = Color(0, 0, 0, 0.2f);
    chip.raycastTarget = true; // shields the world behind it
    auto& badge = chip.Add<engine::Panel>("badge");
    badge.raycastTarget = false;
    badge.transform = RectTransform::At({0, 0.5f}, {8, 0}, {96, 96});
    // With the pivot at its left edge the badge spans 8 to 104, and the name and the bar are set
    // clear of it at 118 and 116.
    badge.transform.pivot = {0, 0.5f};
    badge.color = Color::FromRgb(fill).WithAlpha(0.35f);
    badge.cornerRadius = 48;
    auto& picture = UiKit::Icon(badge, "icon", icon, 70);
    (void)picture;
    auto& name = UiKit::Text(chip, "need-name", "", 30);
    name.transform = RectTransform::At({0, 0}, {118, 8}, {250, 40});
    name.style.align = engine::TextAlign::LEFT;
    UiKit::Localize(world, owner, name, key);
    auto& bar = chip.Add<engine::FillBar>("need-bar");
    bar.transform = RectTransform::At({0, 0}, {116, 56}, {270, 40});
    bar.fillColor = Color::FromRgb(fill);
    bar.fillBottomColor = Color::FromRgb(fillBottom);
    bar.trackColor = Color(0, 0, 0, 0.12f);
    bar.inset = 5;
    // Left empty here because the number is passed to Property below, together with the bar.
    auto& number = UiKit::Text(chip, "need-value", "", 46);
    number.transform = RectTransform::At({1, 0.5f}, {-18, 0}, {96, 80});
    number.transform.pivot = {1, 0.5f};
    number.style.align = engine::TextAlign::RIGHT;

    // The object is named after the text key and hangs under the HUD, so it goes when the HUD
    // does. Property holds plain pointers to the two widgets, which must stay alive with it.
    engine::GameObject& o = world.CreateObject(std::string("Need-") + std::string(key), &owner.transform());
    auto& property = o.AddComponent<Property>();
    property.paramType = param;
    property.slider = &bar;
    property.valueLabel = &number;
}
// What every part of the HUD is built with: the scene, the HUD's object and component, its root.
struct HudParts {
    // Mostly references to objects that HomeHud::Build holds, so this must not be kept after it
    // returns. Click handlers run later and therefore copy self, the weak reference, instead.
    engine::World& world;
    engine::GameObject& owner;
    UIGame& hud;
    engine::WeakRef<UIGame> self;
    engine::Widget& root;
};

// The four needs, each with its picture, name, bar and number.
engine::Widget& BuildNeeds(const HudParts& parts) {
    engine::World& world = parts.world;
    engine::GameObject& owner = parts.owner;
    auto& root = parts.root;
    auto& needs = root.Add<engine::GridLayout>("needs");
    // Two cells of 500 and a gap of 20 fill the width of 1020 exactly; two rows of 112 and a gap
    // take 244 of the 250.
    needs.transform = RectTransform::At({0.5f, 0}, {0, 50}, {1020, 250});
    needs.transform.pivot = {0.5f, 0};
    needs.cellSize = {500, 112};
    needs.spacing = {20, 20};
    needs.columns = 2;
    NeedChip(needs, world, owner, DragonParameters::HAPPINESS, "icon-happiness", TextKey("need/happiness"),
             UiKit::HAPPINESS, UiKit::HAPPINESS_DARK);
    NeedChip(needs, world, owner, DragonParameters::HUNGER, "icon-hunger", TextKey("need/hunger"), UiKit::HUNGER,
             UiKit::HUNGER_DARK);
    NeedChip(needs, world, owner, DragonParameters::ENERGY, "icon-energy", TextKey("need/energy"), UiKit::ENERGY,
             UiKit::ENERGY_DARK);
    NeedChip(needs, world, owner, DragonParameters::HEALTH, "icon-health", TextKey("need/health"), UiKit::HEALTH,
             UiKit::HEALTH_DARK);
    // Returned so that Build can list the grid among the panels hidden when feeding.
    return needs;
}

// Information and the way back to the menu, on the right and left under the needs.
std::pair<engine::Widget*, engine::Widget*> BuildCornerButtons(const HudParts& parts) {
    // Both buttons sit at y 330, just under the needs, which end at 50 + 250 = 300. Their
    // addresses are returned for the list of panels hidden when feeding.
    auto& root = parts.root;
    auto self = parts.self;
    auto& info = UiKit::IconButton(root, "info-button", "ui-info", UiKit::BLUE, UiKit::BLUE_DARK, 130);
    info.transform = RectTransform::At({1, 0}, {-30, 330}, {130, 130});
    info.onClick = [self] {
        if (self) self->HandleOpenInfoPanel();
    };
    auto& menu = UiKit::IconButton(root, "menu-button", "ui-home", UiKit::GREY, UiKit::GREY_DARK, 130);
    menu.transform = RectTransform::At({0, 0}, {30, 330}, {130, 130});
    menu.onClick = [self] {
        if (self) self->HandleOnBackToMenuButton();
    };
    return {&info, &menu};
}

// Regular mode: two rows of actions.
engine::Widget& BuildMainActions(const HudParts& parts) {
    engine::World& world = parts.world;
    engine::GameObject& owner = parts.owner;
    UIGame& hud = parts.hud;
    auto& root = parts.root;
    auto self = parts.self;
    auto& main = ModePanel(root, "main-actions", 470);
    auto& grid = main.Add<engine::GridLayout>("main-actions-grid");
    grid.transform = RectTransform::Stretch(10, 20, 10, 10);
    // Five columns take 5 * 180 + 4 * 16 = 964 in width, and two rows take 2 * 210 + 16 = 436 of
    // the bar's 470. The ten entries fill both rows, so another action needs a higher bar or
    // smaller cells.
    grid.cellSize = {180, 210};
    grid.spacing = {16, 16};
    grid.columns = 5;
    // One row for each tile. Adding an action means adding a row with its UIGame method; the loop
    // below does the rest.
    struct Entry {
        const char* name;
        const char* icon;
        std::string_view key;
        Handler press;
        uint32_t top, bottom;
    };
    const Entry entries[] = {
        {"feed-button", "ui-feed", TextKey("hud/feed"), &UIGame::HandleFeedButton, UiKit::ORANGE, UiKit::ORANGE_DARK},
        {"games-button", "ui-book", TextKey("hud/games"), &UIGame::openBookOfGamesDialog, UiKit::PURPLE,
         UiKit::PURPLE_DARK},
        {"sleep-button", "ui-moon", TextKey("hud/sleep"), &UIGame::goToSleep, UiKit::INDIGO, UiKit::INDIGO_DARK},
        {"wash-button", "ui-rain", TextKey("hud/wash"), &UIGame::startRaining, UiKit::BLUE, UiKit::BLUE_DARK},
        {"explore-button", "ui-explore", TextKey("hud/explore"), &UIGame::startExplorationMode, UiKit::GREEN,
         UiKit::GREEN_DARK},
        {"ball-button", "ui-ball", TextKey("hud/ball"), &UIGame::HandlePlayBallButton, UiKit::GREEN, UiKit::GREEN_DARK},
        {"dresser-button", "ui-dresser", TextKey("hud/dresser"), &UIGame::OpenDresser, UiKit::PINK, UiKit::PINK_DARK},
        {"shop-button", "ui-shop", TextKey("hud/shop"), &UIGame::OpenBallShop, UiKit::ORANGE, UiKit::ORANGE_DARK},
        {"build-button", "ui-build", TextKey("hud/build"), &UIGame::OpenBuilding, UiKit::GREY, UiKit::GREY_DARK},
        {"backpack-button", "ui-backpack", TextKey("hud/backpack"), &UIGame::OpenBackpack, UiKit::LEATHER,
         UiKit::LEATHER_DARK},
    };
    for (const Entry& e : entries) {
        engine::Button& b = ActionButton(grid, world, owner, self, e.name, e.icon, e.key, e.press, e.top, e.bottom);
        // UIGame needs this one button later, and it is picked out by its name, so renaming the
        // entry would leave startRainingButton unset. The string_view makes this a comparison of
        // the text and not of two addresses.
        if (std::string_view(e.name) == "wash-button") hud.startRainingButton = &b;
    }
    hud.mainActionsPanel = &main;
    return main;
}

// Sleeping: the wake-up button under a quiet caption.
void BuildSleepingPanel(const HudParts& parts) {
    // Unlike the three panels made in BuildReturnPanels this one also carries a caption, which is
    // why it is laid out by itself.
    engine::World& world = parts.world;
    engine::GameObject& owner = parts.owner;
    UIGame& hud = parts.hud;
    auto& root = parts.root;
    auto self = parts.self;
    auto& sleeping = ModePanel(root, "sleeping-actions", 360);
    // The dragon's name is put into the sentence once, when the HUD is built. The caption has no
    // localizing component as the button below has, so nothing here renews it after a change of
    // name or language.
    auto& zzz = UiKit::Text(
        sleeping, "sleeping-caption",
        Utils::FormatTranslation(TextKey("hud/sleeping"), PlayerText::NameInMarkup(DragonMemory::getDragonName())), 48,
        UiKit::WHITE);
    zzz.shadowed = true;
    zzz.transform = RectTransform::At({0.5f, 0}, {0, 30}, {900, 80});
    zzz.transform.pivot = {0.5f, 0};
    auto& wake = UiKit::TextButton(sleeping, "wake-button", "", UiKit::ORANGE, UiKit::ORANGE_DARK, {620, 170});
    wake.transform = RectTransform::At({0.5f, 1}, {0, -50}, {620, 170});
    wake.transform.pivot = {0.5f, 1};
    // Keeps the first 150 free for the sun, which starts at 40 and is 110 wide.
    wake.GetLabel().transform = RectTransform::Stretch(150, 8, 30, 8);
    auto& sun = UiKit::Icon(wake, "wake-icon", "ui-sun", 110);
    sun.transform = RectTransform::At({0, 0.5f}, {40, 0}, {110, 110});
    sun.transform.pivot = {0, 0.5f};
    UiKit::Localize(world, owner, wake.GetLabel(), TextKey("hud/wakeUp"));
    wake.onClick = [self] {
        if (self) self->wakeUp();
    };
    // The HUD starts in regular mode, so the panel waits inactive, and UIGame gets the pointer to
    // show it with.
    sleeping.active = false;
    hud.sleepingDragonActionsPanel = &sleeping;
}

// Exploration, play-ball and washing: one button that returns to the regular mode; the washing
// panel carries the sponge.
void BuildReturnPanels(const HudParts& parts) {
    engine::World& world = parts.world;
    engine::GameObject& owner = parts.owner;
    UIGame& hud = parts.hud;
    auto& root = parts.root;
    auto self = parts.self;
    // Makes one inactive panel with a single centred button. The lambda captures by reference,
    // which is fine because it is used only inside this function; the click handler inside it
    // outlives the function and copies self and press.
    auto back = [&](const std::string& panelName, const std::string& buttonName, std::string_view key, const char* icon,
                    Handler press, uint32_t top, uint32_t bottom) -> engine::Panel& {
        auto& p = ModePanel(root, panelName, 250);
        auto& b = UiKit::TextButton(p, buttonName, "", top, bottom, {620, 160});
        b.transform = RectTransform::At({0.5f, 0.5f}, {0, 0}, {620, 160});
        b.GetLabel().transform = RectTransform::Stretch(150, 8, 30, 8);
        auto& pic = UiKit::Icon(b, buttonName + "-icon", icon, 100);
        pic.transform = RectTransform::At({0, 0.5f}, {40, 0}, {100, 100});
        pic.transform.pivot = {0, 0.5f};
        UiKit::Localize(world, owner, b.GetLabel(), key);
        b.onClick = [self, press] {
            if (self) (self.get()->*press)();
        };
        p.active = false;
        return p;
    };
    // The exploration and ball panels look alike and share their text and icon; only the names and
    // the method behind the button differ.
    hud.explorationActionsPanel = &back("exploration-actions", "exploration-back", TextKey("hud/back"), "ui-home",
                                        &UIGame::HandleStopExplorationButton, UiKit::GREEN, UiKit::GREEN_DARK);
    hud.playBallActionsPanel = &back("play-ball-actions", "play-ball-back", TextKey("hud/back"), "ui-home",
                                     &UIGame::stopPlayBallMode, UiKit::GREEN, UiKit::GREEN_DARK);
    // The throw's speed option, a developer setting: one button that steps through 1..6.
    if (engine::CommandLine::Has("--debug")) {
        auto& speed = UiKit::TextButton(*hud.playBallActionsPanel, "ball-speed-debug", "", UiKit::GREY,
                                        UiKit::GREY_DARK, {200, 110});
        speed.transform = RectTransform::At({1, 0.5f}, {-20, 0}, {200, 110});
        speed.transform.pivot = {1, 0.5f};
        auto caption = [](int option) { return "Speed " + std::to_string(option); };
        speed.GetLabel().SetText(caption(GameDebugOptions::GetBallSpeed()));
        // The handler belongs to this same button, so the pointer is valid whenever the handler
        // runs.
        engine::Button* button = &speed;
        speed.onClick = [button, caption] {
            if (!DelayedTouch::TryTouch()) return;
            // The remainder wraps the option round: 2 gives 3, 5 gives 6, and 6 gives 0 + 1 = 1.
            const int next = GameDebugOptions::GetBallSpeed() % 6 + 1;
            GameDebugOptions::SetBallSpeed(next);
            button->GetLabel().SetText(caption(next));
        };
    }
    auto& sponge = back("sponge-panel", "stop-rain-button", TextKey("hud/stopRain"), "ui-sun", &UIGame::stopRaining,
                        UiKit::BLUE, UiKit::BLUE_DARK);
    hud.spongePanel = &sponge;
    // The lambda returns only the panel, so the button is fetched by the name passed just above;
    // the two strings must stay the same.
    hud.stopRainingButton = sponge.Find("stop-rain-button");
    // The sponge rests over the washing panel and is dragged onto the dragon.
    auto& spongePicture = sponge.Add<engine::Panel>("sponge");
    // The centre lies 260 above that of the bar. Half of the sponge is 85 and half of the bar 125,
    // which leaves 50 between them. As a child of the panel the sponge appears and disappears with
    // it.
    spongePicture.transform = RectTransform::At({0.5f, 0.5f}, {0, -260}, {230, 170});
    spongePicture.color = Color::FromRgb(0xFFE066);
    spongePicture.bottomColor = Color::FromRgb(0xF5B935);
    spongePicture.gradient = true;
    spongePicture.cornerRadius = 50;
    spongePicture.outlineColor = Color(1, 1, 1, 0.9f);
    spongePicture.outlineWidth = 6;
    spongePicture.shadowColor = Color(0, 0, 0, 0.3f);
    for (glm::vec2 hole :
         {glm::vec2(-60, -30), glm::vec2(40, -45), glm::vec2(-10, 25), glm::vec2(65, 35), glm::vec2(-70, 45)}) {
        auto& h = spongePicture.Add<engine::Panel>("sponge-hole");
        h.transform = RectTransform::At({0.5f, 0.5f}, hole, {34, 28});
        h.color = Color::FromRgb(0xE0A21F);
        h.cornerRadius = 14;
        // The holes let touches through, so a drag that begins on one still reaches the sponge.
        h.raycastTarget = false;
    }
    // The picture only reports the drag; the Sponge component on the HUD object does the work. It
    // must be given the widget, and the three handlers pass it the pointer's position, which the
    // end of a drag does not need.
    auto& spongeTool = owner.AddComponent<Sponge>();
    spongeTool.sponge = &spongePicture;
    Sponge* tool = &spongeTool;
    spongePicture.onBeginDrag = [tool](const engine::PointerData& e) { tool->BeginDrag(e.position); };
    spongePicture.onDrag = [tool](const engine::PointerData& e) { tool->Drag(e.position); };
    spongePicture.onEndDrag = [tool](const engine::PointerData&) { tool->EndDrag(); };
}

// Time acceleration, showing the speed it switches to.
void BuildAccelerationButton(const HudParts& parts) {
    // Puts two icons on one button and gives both to UIGame, so that it can show the one that fits
    // the current speed.
    UIGame& hud = parts.hud;
    auto& root = parts.root;
    auto self = parts.self;
    auto& speed = UiKit::IconButton(root, "acceleration-button", "ui-fast", UiKit::ORANGE, UiKit::ORANGE_DARK, 140);
    speed.transform = RectTransform::At({1, 0.5f}, {-30, 0}, {140, 140});
    speed.transform.pivot = {1, 0.5f};
    auto& normal = UiKit::Icon(speed, "speed-normal-icon", "ui-normal-speed", 84);
    // IconButton made this icon itself, so it is found by name: the button's name followed by
    // "-icon". Renaming the button means changing this string too.
    hud.accelerationHighSpeedIcon = speed.Find("acceleration-button-icon");
    hud.accelerationNormalSpeedIcon = &normal;
    speed.onClick = [self] {
        if (self) self->ChangeTimeSpeed();
    };
    hud.accelerationButton = &speed;
}

// The evolution button: on the object the home controller shows when evolution is due.
void BuildEvolutionButton(const HudParts& parts) {
    // Uses the object the scene may already have for this button, and creates one only when the
    // search finds none.
    engine::World& world = parts.world;
    auto self = parts.self;
    engine::GameObject* evolution = world.Find(Names::DRAGON_EVOLUTION_BUTTON, true);
    if (!evolution) {
        evolution = &world.CreateObject(std::string(Names::EVOLUTION_BUTTON));
        // A newly created object starts inactive, so the button stays out of sight until something
        // activates it. An object that was found keeps the state it has.
        evolution->SetActive(false);
    }
    // The interface goes on the evolution object and not under the HUD's root, so it is that
    // object which shows or hides the button.
    auto& evolve = evolution->AddComponent<engine::UiElement>().Build<engine::Button>("evolution-button");
    evolve.transform = RectTransform::At({0.5f, 0}, {0, 500}, {560, 170});
    evolve.transform.pivot = {0.5f, 0};
    evolve.color = Color::FromRgb(UiKit::GOLD);
    evolve.bottomColor = Color::FromRgb(UiKit::GOLD_DARK);
    evolve.cornerRadius = 85;
    evolve.outlineColor = Color(1, 1, 1, 0.95f);
    evolve.outlineWidth = 8;
    // A bright gold shadow with a wide blur and no offset spreads evenly to all sides and reads as
    // a glow.
    evolve.shadowColor = Color(1.0f, 0.75f, 0.2f, 0.8f);
    evolve.shadowBlur = 50;
    evolve.shadowOffset = {0, 0};
    evolve.GetLabel().style.size = 66;
    evolve.GetLabel().style.color = Color(1, 1, 1, 1);
    evolve.GetLabel().transform = RectTransform::Stretch(140, 8, 30, 8);
    auto& star = UiKit::Icon(evolve, "evolution-icon", "ui-evolve", 110);
    star.transform = RectTransform::At({0, 0.5f}, {30, 0}, {110, 110});
    star.transform.pivot = {0, 0.5f};
    // The text component hangs on the evolution object as well, so it shares the button's lifetime
    // instead of the HUD's.
    UiKit::Localize(world, *evolution, evolve.GetLabel(), TextKey("hud/evolve"));
    evolve.onClick = [self] {
        if (self) self->HandleEvolutionButton();
    };
}

} // namespace

// Must run on a world where the rest of the scene already stands, since it looks for an existing
// sound object here and for the evolution object later on.
void HomeHud::Build(engine::World& world) {
    // Added only when the world has none, so that a scene which brings its own does not end up
    // with two.
    if (!world.FindObjectOfType<FeedbackSound>()) world.CreateObject("ButtonSound").AddComponent<FeedbackSound>();
    engine::GameObject& owner = world.CreateObject("HUD");
    owner.SetTag(std::string(Tags::GAME_UI_ACTIONS));
    auto& hud = owner.AddComponent<UIGame>();
    auto& root = owner.AddComponent<engine::UiElement>().Build<engine::Widget>("hud");
    root.transform = RectTransform::Stretch();
    // Made after the component and the root widget, because it refers to both; the functions below
    // depend on it.
    const HudParts parts{world, owner, hud, hud.Weak(&hud), root};

    engine::Widget& needs = BuildNeeds(parts);
    // The trainer's level and the experience towards the next one.
    world.Instantiate(ProgressionTemplates::TRAINER_PROGRESS, &owner.transform());
    auto [info, menu] = BuildCornerButtons(parts);
    engine::Widget& main = BuildMainActions(parts);
    // Needs the results of the three functions above, so it has to come after them. The trainer's
    // progress is not in the list.
    hud.hiddenPanelsWhenFeeding = {&main, &needs, info, menu};
    BuildSleepingPanel(parts);
    BuildReturnPanels(parts);
    BuildAccelerationButton(parts);
    BuildEvolutionButton(parts);
}

// Replaces the registered home scene by a function that runs the old builder and then adds the
// HUD. Call it after the scene has been registered, or there is no builder to wrap, and call it
// once: a second call would wrap the wrapper and build two HUDs.
void HomeHud::Attach() {
    const std::string name(TlSceneManager::GAME_REGULAR);
    const engine::Scenes::Builder* found = engine::Scenes::Find(name);
    // Copies the builder out of the registry, because registering under the same name may replace
    // the entry that found points to. Without an entry the copy stays empty.
    engine::Scenes::Builder inner = found ? *found : engine::Scenes::Builder{};
    engine::Scenes::Register(name, [inner](engine::World& world) {
        // The scene comes first so that Build can find the objects it made; an empty builder is
        // skipped, since calling it would throw.
        if (inner) inner(world);
        Build(world);
    });
}

} // namespace tolvane
