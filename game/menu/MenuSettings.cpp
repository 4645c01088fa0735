/*
 * Builds the settings panel and connects its controls to the stored settings. Open finds or
 * creates the object, and Start builds the card, marks the current quality and counts the opening.
 * A quality press stores the choice and then redraws both buttons from the stored value, while
 * sound and language are handled by two components added to the same object. The reset goes
 * through a confirmation before it empties the store and loads the main menu again.
 */
#include "game/menu/MenuSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/CommandLine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiElement.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/LanguageSettings.h"
#include "game/core/Languages.h"
#include "game/core/MusicAndSounds.h"
#include "game/core/MusicAndSoundsSettings.h"
#include "game/core/TlSceneManager.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/menu/TLQualitySettings.h"
#include "game/pet/ConfirmActionPanel.h"
#include "game/pet/DragonMemory.h"
#include "game/progression/StatsMemory.h"

namespace tolvane {

using engine::Color;
using engine::RectTransform;

// A panel that is already open is returned as it is, found by its name; nullptr means that the
// template could not be instantiated.
MenuSettings* MenuSettings::Open(engine::World& world) {
    if (engine::GameObject* open = world.Find(OBJECT_NAME)) return open->GetComponent<MenuSettings>();
    engine::GameObject* object = world.Instantiate(TEMPLATE);
    if (!object) return nullptr;
    object->SetName(OBJECT_NAME);
    return object->GetComponent<MenuSettings>();
}

// Build has to come first, because MarkQuality recolours the two buttons that Build stores. The
// statistic grows once per panel created, so calling Open while the panel is up does not count
// again.
void MenuSettings::Start() {
    Build();
    MarkQuality();
    StatsMemory::IncrementStat(Stat::SETTINGS_OPENER, 1);
}

namespace {

// Makes the left-aligned title of a settings row, with y measured from the card's top. The text
// starts empty and the caller passes the label to Localize to fill it.
engine::Label& RowTitle(engine::Widget& card, const std::string& name, float y) {
    auto& l = UiKit::Text(card, name, "", UiKit::ROW_TITLE_SIZE);
    l.transform = RectTransform::At({0, 0}, {70, y}, {420, 130});
    l.style.align = engine::TextAlign::LEFT;
    return l;
}

} // namespace

// Without a UiElement this returns early and both quality buttons stay null, which MarkQuality
// allows for.
void MenuSettings::Build() {
    auto* element = GetComponent<engine::UiElement>();
    if (!element) return;
    engine::World& w = world();
    auto& root = element->Build<engine::Widget>("settings-panel");
    root.transform = RectTransform::Stretch();
    UiKit::Backdrop(root);
    // A debug run makes the card 160 taller for one more button at the bottom, and the done button
    // moves up to make room. The debug button then covers 1250 to 1360 from the top, and the done
    // button ends at 1420 - 210 = 1210, 40 above it.
    const bool debug = engine::CommandLine::Has("--debug");
    auto& card = UiKit::Card(root, "settings-card", {960, debug ? 1420.0f : 1260.0f});
    auto self = Weak(this);

    auto& title = UiKit::Text(card, "settings-title", "", UiKit::TITLE_SIZE);
    title.transform = RectTransform::At({0.5f, 0}, {0, 50}, {700, 110});
    title.transform.pivot = {0.5f, 0};
    UiKit::Localize(w, gameObject(), title, TextKey("settings/title"));
    auto& close = UiKit::CloseCross(card);
    close.onClick = [self] {
        if (self && DelayedTouch::TryTouch()) {
            FeedbackSound::Button(self->world());
            self->Close();
        }
    };

    // Quality: two choices, the chosen one framed, filled and ticked; the other greyed.
    UiKit::Localize(w, gameObject(), RowTitle(card, "quality-title", 200), TextKey("settings/quality"));
    // Builds one quality button with its tick. The pivot is the top right corner, so x places the
    // right edge: -290 and -70 with a width of 200 leave a gap of 20 between the two. The tick's
    // name must remain the button's name plus "-mark", since MarkQuality finds it that way.
    auto quality = [&](const std::string& name, std::string_view key, float x, void (MenuSettings::*press)()) {
        auto& b = UiKit::TextButton(card, name, "", UiKit::BLUE, UiKit::BLUE_DARK, {200, 110});
        b.transform = RectTransform::At({1, 0}, {x, 210}, {200, 110});
        b.transform.pivot = {1, 0};
        UiKit::Localize(w, gameObject(), b.GetLabel(), key);
        auto& tick = UiKit::Icon(b, name + "-mark", "ui-check", 64);
        tick.transform = RectTransform::At({1, 0}, {18, -18}, {64, 64});
        b.onClick = [self, press] {
            if (self && DelayedTouch::TryTouch()) (self.get()->*press)();
        };
        return &b;
    };
    fastButton = quality("quality-fast", TextKey("settings/fast"), -290, &MenuSettings::HandleOnFastQuality);
    bestButton = quality("quality-best", TextKey("settings/best"), -70, &MenuSettings::HandleOnBestQuality);

    // Sound on or off.
    UiKit::Localize(w, gameObject(), RowTitle(card, "sound-title", 360), TextKey("settings/sound"));
    // The component is added to the panel's own object, so it goes when the panel goes; the
    // handler below holds it weakly for that reason.
    auto& sounds = gameObject().AddComponent<MusicAndSoundsSettings>();
    // The store of truth is a paused flag while the toggle shows sound as on, hence the negation
    // here and in the handler.
    auto& toggle = card.Add<engine::Toggle>("sound-toggle", !MusicAndSounds::IsSoundPaused());
    toggle.transform = RectTransform::At({1, 0}, {-70, 380}, {200, 96});
    toggle.transform.pivot = {1, 0};
    auto soundsRef = sounds.Weak(&sounds);
    engine::Toggle* togglePtr = &toggle;
    // The new toggle value is ignored. The sound state is switched and then read back, so the
    // toggle shows what really holds, and it is set without notification because a notifying call
    // would run this handler again.
    toggle.onValueChanged = [soundsRef, togglePtr](bool) {
        if (!soundsRef) return;
        soundsRef->ToggleSounds();
        togglePtr->SetIsOnWithoutNotify(!MusicAndSounds::IsSoundPaused());
    };

    // Language.
    UiKit::Localize(w, gameObject(), RowTitle(card, "language-title", 520), TextKey("settings/language"));
    auto& dropdown = card.Add<engine::Dropdown>("language-dropdown");
    dropdown.transform = RectTransform::At({1, 0}, {-70, 530}, {420, 110});
    dropdown.transform.pivot = {1, 0};
    // The panel supplies only the dropdown and the click sound; the language choice itself is left
    // to this component.
    auto& languages = gameObject().AddComponent<Languages>();
    languages.dropdown = &dropdown;
    languages.buttonSound = [self] {
        if (self) FeedbackSound::Button(self->world());
    };

    // Reset, behind a question.
    auto& reset = UiKit::TextButton(card, "reset-button", "", UiKit::RED, UiKit::RED_DARK, {640, 140});
    reset.transform = RectTransform::At({0.5f, 0}, {0, 760}, {640, 140});
    reset.transform.pivot = {0.5f, 0};
    UiKit::Localize(w, gameObject(), reset.GetLabel(), TextKey("settings/reset"));
    // There is no touch check here because OnResetGame makes its own.
    reset.onClick = [self] {
        if (self) self->OnResetGame();
    };

    auto& done = UiKit::TextButton(card, "settings-done", "", UiKit::GREEN, UiKit::GREEN_DARK, {420, 140});
    done.transform = RectTransform::At({0.5f, 1}, {0, debug ? -210.0f : -60.0f}, {420, 140});
    done.transform.pivot = {0.5f, 1};
    UiKit::Localize(w, gameObject(), done.GetLabel(), TextKey("ok"));
    // Copies the cross's handler, so that one must be assigned before this line.
    done.onClick = close.onClick;

    if (debug) {
        auto& position = UiKit::TextButton(card, "debug-reset-position", "Debug: dragon back home", UiKit::PURPLE,
                                           UiKit::PURPLE_DARK, {640, 110});
        position.transform = RectTransform::At({0.5f, 1}, {0, -60}, {640, 110});
        position.transform.pivot = {0.5f, 1};
        position.onClick = [self] {
            if (self) self->ResetDragonPosition();
        };
    }
}

// Redraws both buttons from the stored quality, so exactly one counts as chosen: any value other
// than FAST marks the best button. The tick is switched together with the colours.
void MenuSettings::MarkQuality() {
    const bool fast = TLQualitySettings::GetQuality() == TLQualitySettings::Quality::FAST;
    constexpr UiKit::Choice look{UiKit::GREY, UiKit::GREY_DARK, UiKit::BLUE, UiKit::BLUE_DARK};
    for (auto [button, chosen] : {std::pair{fastButton, fast}, std::pair{bestButton, !fast}}) {
        if (!button) continue;
        UiKit::MarkChoice(*button, look, chosen);
        if (engine::Widget* tick = button->Find(button->Name() + "-mark")) tick->active = chosen;
    }
}

// The quality is stored before MarkQuality runs, because that method reads the stored value and
// not the button pressed.
void MenuSettings::HandleOnFastQuality() {
    FeedbackSound::Button(world());
    TLQualitySettings::SetQuality(TLQualitySettings::Quality::FAST);
    MarkQuality();
}

void MenuSettings::HandleOnBestQuality() {
    FeedbackSound::Button(world());
    TLQualitySettings::SetQuality(TLQualitySettings::Quality::BEST);
    MarkQuality();
}

// Changes only the remembered position; no dragon object is moved here.
void MenuSettings::ResetDragonPosition() { DragonMemory::SetLastPosition({508.0f, 0.1f, 526.0f}); }

// The touch check comes first, so a refused press neither sounds nor opens the question. The
// answer may come after this panel has closed, and the weak reference then drops it.
void MenuSettings::OnResetGame() {
    if (!DelayedTouch::TryTouch()) return;
    FeedbackSound::Button(world());
    auto self = Weak(this);
    ConfirmActionPanel::Ask(world(), Utils::Translate(TextKey("areYouSureYouWantToResetTheGame")), [self] {
        if (self) self->ResetGame();
    });
}

void MenuSettings::ResetGame() {
    FeedbackSound::Button(world());
    // Every key goes, the first-edition import's flag among them: the game is as freshly installed.
    engine::Prefs().DeleteAll();
    // The emptied store is flushed before anything else runs, so the wipe does not depend on the
    // steps that follow.
    engine::Prefs().Flush();
    // Sound and language are set up after the wipe, so that they start from the emptied store and
    // not from the player's old choices.
    MusicAndSounds::ConfigSound();
    LanguageSettings::ApplyStartLanguage();
    // After this only a static call follows; no member may be used once the object is handed over
    // for destruction.
    Close();
    // The menu reads everything again (rating button, language) from the emptied store.
    TlSceneManager::Load(TlScenes::MAIN_MENU);
}

// Plays no sound of its own, since the cross's handler and ResetGame have both played it before
// they call this.
void MenuSettings::Close() { world().Destroy(gameObject()); }

} // namespace tolvane
