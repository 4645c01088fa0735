/*
 * Builds the start scene and registers the panel templates it needs. Register stores each panel
 * under its template name and passes Build to the scene manager. Build first makes the scene-wide
 * objects for scene changes, sound and ads, then one root object that carries the menu component
 * and the whole page. Buttons hold no logic of their own: their handlers reach the menu through a
 * shared weak handle and call one of its methods. The menu component must therefore exist before
 * the first button is wired.
 */
#include "game/scenes/MainMenuScene.h"

#include "engine/core/Scenes.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/runtime/CommandLine.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiElement.h"
#include "game/core/BackgroundMusic.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/MusicAndSounds.h"
#include "game/core/SceneChanger.h"
#include "game/core/TlSceneManager.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/menu/RatingButton.h"
#include "game/menu/RatingPanel.h"
#include "game/economy/ads/AdDispositor.h"
#include "game/economy/ads/AdInterstitial.h"
#include "game/menu/Menu.h"
#include "game/menu/MenuAccount.h"
#include "game/menu/RestoreTLPanel.h"
#include "game/services/GPGServicesMissingPanel.h"
#include "game/menu/MenuSettings.h"
#include "game/pet/HudTemplates.h"
#include "engine/render/SoftShadow.h"
#include "game/models/DragonPortrait.h"
#include "game/pet/BlackMarketButton.h"
#include "game/pet/BlackMarketOpener.h"
#include "game/pet/DragonMemory.h"
#include "game/pet/MessagePanel.h"

namespace tolvane {

using engine::Color;
using engine::RectTransform;

namespace {

// The fold adds the listed components from left to right, after the UiElement, so each of them
// finds a UiElement already on its object. The work runs when the template is used, not when it is
// registered.
template <class... Components> void RegisterPanel(const char* name) {
    engine::Templates::Register(name, [](engine::GameObject& root) {
        root.AddComponent<engine::UiElement>();
        (root.AddComponent<Components>(), ...);
    });
}

// Soft clouds drifting over the sky (drawn only; they take no touches).
void Cloud(engine::Widget& sky, float x, float y, float scale) {
    // Four overlapping puffs make one cloud. Offsets and sizes are both multiplied by the scale,
    // so the shape keeps its proportions: at 0.6 the first puff is 156 by 66.
    for (auto [dx, dy, w, h] : {std::tuple{0.0f, 0.0f, 260.0f, 110.0f},
                                {-90.0f, 20.0f, 170.0f, 90.0f},
                                {100.0f, 18.0f, 180.0f, 95.0f},
                                {10.0f, -40.0f, 160.0f, 120.0f}}) {
        auto& puff = sky.Add<engine::Panel>("cloud");
        puff.raycastTarget = false;
        puff.transform = RectTransform::At({0, 0}, {x + dx * scale, y + dy * scale}, {w * scale, h * scale});
        puff.color = Color(1, 1, 1, 0.85f);
        // Half the scaled height rounds the ends fully, for example 44 for the first puff at scale
        // 0.8. A fixed radius would not suit the other sizes.
        puff.cornerRadius = h * scale / 2;
    }
}

void Build(engine::World& world) {
    SceneChanger::AddTo(world);
    world.CreateObject("MusicAndSounds").AddComponent<MusicAndSounds>();
    world.CreateObject("Music").AddComponent<BackgroundMusic>("music-home");
    world.CreateObject("ButtonSound").AddComponent<FeedbackSound>();
    // The run's interstitial controller is made here, in the first scene, and kept.
    if (!AdInterstitial::instance) world.CreateObject("AdInterstitial").AddComponent<AdInterstitial>();
    // Unlike the interstitial controller above, this object is made again on every build of the
    // scene.
    world.CreateObject("AdDispositor").AddComponent<AdDispositor>();

    // The menu, its helper components and the page share this one object, and the localized texts
    // are tied to it as well.
    engine::GameObject& root = world.CreateObject("MainMenu");
    auto& menu = root.AddComponent<MainMenu::Menu>();
    root.AddComponent<BlackMarketOpener>();
    auto& page = root.AddComponent<engine::UiElement>().Build<engine::Panel>("main-menu");
    page.transform = RectTransform::Stretch();
    page.color = Color::FromRgb(UiTheme::MENU_SKY);
    page.bottomColor = Color::FromRgb(UiTheme::MENU_SKY_DARK);
    page.gradient = true;
    page.raycastTarget = false;

    // The scenery: a sun, clouds and two green hills.
    auto& sun = page.Add<engine::Panel>("sun");
    sun.raycastTarget = false;
    // A square of 200 with a corner radius of 100 becomes a circle. Its shadow has no offset and a
    // wide blur, so it spreads evenly as a glow; changing the size means changing the radius too.
    sun.transform = RectTransform::At({1, 0}, {-230, 40}, {200, 200});
    sun.color = Color::FromRgb(UiTheme::MENU_SUN);
    sun.cornerRadius = 100;
    sun.shadowColor = Color(1.0f, 0.9f, 0.4f, 0.6f);
    sun.shadowBlur = 60;
    sun.shadowOffset = {0, 0};
    Cloud(page, 190, 700, 1.0f);
    Cloud(page, 900, 860, 0.8f);
    Cloud(page, 560, 110, 0.6f);
    for (auto [x, y, w, top, bottom] :
         {std::tuple{-200.0f, 1380.0f, 1100.0f, UiTheme::MENU_HILL_FAR, UiTheme::MENU_HILL_FAR_DARK},
          {420.0f, 1500.0f, 1200.0f, UiTheme::MENU_HILL_NEAR, UiTheme::MENU_HILL_NEAR_DARK}}) {
        auto& hill = page.Add<engine::Panel>("hill");
        hill.raycastTarget = false;
        hill.transform = RectTransform::At({0, 0}, {x, y}, {w, 1400});
        hill.color = Color::FromRgb(top);
        hill.bottomColor = Color::FromRgb(bottom);
        hill.gradient = true;
        // The large radius turns the top of the panel into a hilltop: at 1200 wide, two corners of
        // 560 leave only 80 units of flat edge between them.
        hill.cornerRadius = 560;
    }

    // Title.
    auto& title = UiKit::Text(page, "menu-title", "Tolvane", UiTheme::LOGO_SIZE, UiTheme::WHITE);
    title.shadowed = true;
    title.shadowTint = Color(0.35f, 0.15f, 0.05f, 0.55f);
    title.transform = RectTransform::At({0.5f, 0}, {0, 260}, {1000, 220});
    title.transform.pivot = {0.5f, 0};
    auto& subtitle = UiKit::Text(page, "menu-subtitle", "", UiTheme::LEAD_SIZE, UiTheme::WHITE);
    subtitle.shadowed = true;
    // One line in every language: a long one is set a little smaller instead of leaving a word alone below.
    subtitle.style.wrap = false;
    subtitle.style.minSize = 40;
    subtitle.transform = RectTransform::At({0.5f, 0}, {0, 470}, {960, 90});
    subtitle.transform.pivot = {0.5f, 0};
    // The label is created empty and gets its words here from the text key, as do the play button
    // and the captions below.
    UiKit::Localize(world, root, subtitle, TextKey("menu/subtitle"));

    // The player's dragon, or the egg waiting to hatch.
    // It stands on a soft shadow, as the dragon does in its home.
    auto& pedestal = page.Add<engine::Panel>("pedestal");
    pedestal.raycastTarget = false;
    pedestal.transform = RectTransform::At({0.5f, 0.47f}, {0, 235}, {460, 110});
    pedestal.Icon(engine::SoftShadow::Texture());
    // Lets the shadow picture be squashed into a flat ellipse of 460 by 110; with its own
    // proportions kept it would not fill that shape.
    pedestal.preserveAspect = false;
    pedestal.color = Color(0.08f, 0.18f, 0.04f, 0.6f);
    // Both tests are needed: a dragon can exist and still be an egg. The stage is read here only
    // when there is a dragon, and without one the egg is shown.
    const bool hatched = DragonMemory::HasDragon() && DragonMemory::getDragonStadium() != DragonStadium::EGG;
    auto& hero = UiKit::Icon(page, "menu-hero",
                             hatched ? DragonPortrait::NameOf(DragonMemory::getDragonStadium()) : "ui-egg", 500);
    hero.transform = RectTransform::At({0.5f, 0.47f}, {0, 0}, {500, 500});

    // Handlers copy this weak handle and test it before use, so a press that arrives after the
    // menu is gone does nothing.
    auto self = menu.Weak(&menu);
    auto& play = UiKit::TextButton(page, "play-button", "", UiKit::GREEN, UiKit::GREEN_DARK, {720, 200});
    play.transform = RectTransform::At({0.5f, 1}, {0, -520}, {720, 200});
    // With the pivot on the lower edge, the offset is the gap below the button. It starts 520
    // above the page's bottom, and the row of round buttons ends at 190 + 250 = 440, which leaves
    // 80 between them.
    play.transform.pivot = {0.5f, 1};
    play.GetLabel().style.size = UiTheme::BIG_BUTTON_TEXT_SIZE;
    UiKit::Localize(world, root, play.GetLabel(), TextKey("menu/play"));
    play.onClick = [self] {
        if (self) self->ToGame();
    };

    // The round buttons, each with its caption.
    auto& row = page.Add<engine::HorizontalLayout>("menu-buttons");
    // Four slots of 190 with three gaps of 50 take 910 of the 960. A fifth entry would need 1150
    // and no longer fit.
    row.transform = RectTransform::At({0.5f, 1}, {0, -190}, {960, 250});
    row.transform.pivot = {0.5f, 1};
    row.spacing = 50;
    // Centred, also while the market waits for a dragon and its slot is hidden.
    row.mainAlign = engine::LinearLayout::Align::CENTER;
    // The pointer to a menu method lets one loop wire every button. The order of the entries is
    // their order in the row.
    struct Entry {
        const char* name;
        const char* icon;
        std::string_view key;
        void (MainMenu::Menu::*press)();
        uint32_t top, bottom;
    };
    const Entry entries[] = {
        {"achievements-button", "ui-trophy", TextKey("menu/achievements"), &MainMenu::Menu::ToAchievements,
         UiKit::ORANGE, UiKit::ORANGE_DARK},
        {"market-button", "icon-diamond", TextKey("menu/market"), &MainMenu::Menu::OpenBlackMarket, UiKit::PURPLE,
         UiKit::PURPLE_DARK},
        {"account-button", "ui-account", TextKey("menu/account"), &MainMenu::Menu::ToAccount, UiKit::BLUE,
         UiKit::BLUE_DARK},
        {"settings-button", "ui-settings", TextKey("menu/settings"), &MainMenu::Menu::ToSettings, UiKit::GREY,
         UiKit::GREY_DARK},
    };
    for (const Entry& e : entries) {
        // The slot keeps a button and its caption together, so the layout spaces them as one item
        // and hiding the slot hides both.
        auto& slot = row.Add<engine::Widget>(std::string(e.name) + "-slot");
        slot.transform.sizeDelta = {190, 250};
        auto& button = UiKit::IconButton(slot, e.name, e.icon, e.top, e.bottom, 170);
        button.transform = RectTransform::At({0.5f, 0}, {0, 0}, {170, 170});
        button.transform.pivot = {0.5f, 0};
        // The method pointer is copied into the handler because the table is local and ends with
        // Build. A reference to the entry would dangle by the first press.
        button.onClick = [self, press = e.press] {
            if (self) (self.get()->*press)();
        };
        auto& caption = UiKit::Text(slot, std::string(e.name) + "-caption", "", UiTheme::LABEL_SIZE, UiTheme::WHITE);
        caption.shadowed = true;
        // The caption starts 10 below the 170-high button. It is 240 wide in a slot of 190, and
        // the row's spacing of 50 is just enough to keep neighbouring captions from overlapping.
        caption.transform = RectTransform::At({0.5f, 0}, {0, 180}, {240, 60});
        caption.transform.pivot = {0.5f, 0};
        UiKit::Localize(world, root, caption, e.key);
        // Compares the characters, not the pointers. Renaming the entry without changing this text
        // would leave the market slot without its component.
        if (std::string_view(e.name) == "market-button") root.AddComponent<BlackMarketButton>().button = &slot;
    }

    // Top corners: leaving the game, and the rating star while it is wanted.
    auto& quit = UiKit::IconButton(page, "quit-button", "ui-door", UiKit::RED, UiKit::RED_DARK, 130);
    quit.transform = RectTransform::At({0, 0}, {50, 60}, {130, 130});
    quit.onClick = [self] {
        if (self) self->ExitGame();
    };
    auto& rate = UiKit::IconButton(page, "rating-button", "ui-star", UiKit::ORANGE, UiKit::ORANGE_DARK, 130);
    rate.transform = RectTransform::At({1, 0}, {-50, 60}, {130, 130});
    // The touch is claimed only once the menu is known to exist, since the second test is skipped
    // when the first fails.
    rate.onClick = [self] {
        if (self && DelayedTouch::TryTouch()) self->OpenRatingPanel();
    };
    menu.ratingButton = &rate;
    root.AddComponent<RatingButton>().button = &rate;

    // Without this flag the button is never created. It fills the strip from 50 to 150 above the
    // bottom edge, clear of the row that starts at 190.
    if (engine::CommandLine::Has("--debug")) {
        auto& wipe = UiKit::TextButton(page, "debug-delete-all", "Debug: delete all keys", UiKit::PURPLE,
                                       UiKit::PURPLE_DARK, {560, 100});
        wipe.transform = RectTransform::At({0.5f, 1}, {0, -50}, {560, 100});
        wipe.transform.pivot = {0.5f, 1};
        wipe.onClick = [self] {
            if (self) self->DeleteAllPrefs();
        };
    }
}

} // namespace

// Has to run before the scene is loaded: the menu's panels are looked up by the template names
// stored here, and Build is only handed over, not called.
void MainMenuScene::Register() {
    HudTemplates::Register();
    RegisterPanel<RatingPanel>(RatingPanel::TEMPLATE);
    RegisterPanel<MenuSettings>(MenuSettings::TEMPLATE);
    RegisterPanel<MenuAccount>(MenuAccount::TEMPLATE);
    RegisterPanel<RestoreTLPanel>(RestoreTLPanel::TEMPLATE);
    RestoreTLPanel::RegisterPicture();
    RegisterPanel<GPGServicesMissingPanel>(GPGServicesMissingPanel::TEMPLATE);
    TlSceneManager::RegisterScene(TlScenes::MAIN_MENU, Build);
}

} // namespace tolvane
