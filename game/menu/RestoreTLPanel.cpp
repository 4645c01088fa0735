/*
 * Builds one card with five overlapping sections and shows one of them at a time while the old
 * dragon is looked up in its saved-game slot. Start builds the widgets, begins the waiting line
 * and then asks for the slot. The answer comes back through callbacks that hand the bytes to
 * TolvaneDataProcessor, and OnSnapshot reads the staged values through OldTolvaneData.
 * RestoreDragon reads them again and passes them to OldTolvaneRestorer when the player confirms.
 * Callbacks and button handlers hold the panel weakly, because it can be closed while a request is
 * still under way.
 */
#include "game/menu/RestoreTLPanel.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Saturating.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiElement.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/GameClock.h"
#include "game/core/PlayerText.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/menu/OldTolvaneData.h"
#include "game/models/DragonPortrait.h"
#include "game/menu/OldTolvaneRestorer.h"
#include "game/menu/TolvaneDataProcessor.h"
#include "game/services/PlayGamesScript.h"
#include "game/services/SavedGameConflict.h"

#include <algorithm>

namespace tolvane {

using engine::RectTransform;

namespace {

// Sections share the same margins and so lie on top of one another; they start inactive, and Show
// switches one on.
engine::Widget& Section(engine::Widget& card, const std::string& name) {
    auto& section = card.Add<engine::Widget>(name);
    section.transform = RectTransform::Stretch(50, 200, 50, 60);
    section.active = false;
    return section;
}

// An empty key skips localization, as for the loading line, whose text StepLoading sets itself.
// Anchor and pivot sit on the same edge, so `top` is the distance from that edge of the section.
engine::Label& Paragraph(engine::World& w, engine::GameObject& owner, engine::Widget& section, const std::string& name,
                         std::string_view key, float top, float height) {
    auto& text = UiKit::Text(section, name, "", 46);
    text.transform = RectTransform::At({0.5f, 0}, {0, top}, {780, height});
    text.transform.pivot = {0.5f, 0};
    if (!key.empty()) UiKit::Localize(w, owner, text, key);
    return text;
}

// The old dragon's age: now minus its birth time, never negative and never past the 64-bit range.
int64_t AgeSince(int64_t birth, int64_t now) { return std::max<int64_t>(0, engine::SaturatingSub(now, birth)); }

} // namespace

// The new object is renamed to OBJECT_NAME because the next call searches by that name; without it
// a second panel would open over the first. The result is null when the template gives no object.
RestoreTLPanel* RestoreTLPanel::Open(engine::World& world) {
    if (engine::GameObject* open = world.Find(OBJECT_NAME)) return open->GetComponent<RestoreTLPanel>();
    engine::GameObject* object = world.Instantiate(TEMPLATE);
    if (!object) return nullptr;
    object->SetName(OBJECT_NAME);
    return object->GetComponent<RestoreTLPanel>();
}

namespace {
// The mask drops the upper byte, so a stored -1 becomes 0xFFFFFF and not an out-of-range colour.
engine::Color Rgb(int32_t rgb) { return engine::Color::FromRgb(uint32_t(rgb) & 0xFFFFFFu); }
} // namespace

void RestoreTLPanel::RegisterPicture() {
    auto skin = [] { return OldTolvaneData::Read().skin; };
    // The first callback packs both colours into one number, so a change of either gives a
    // different value. The inner casts to uint32_t matter: a negative base would otherwise be
    // sign-extended over the parts colour in the upper half.
    engine::Assets::RegisterVaryingPicture(
        OLD_DRAGON_PICTURE,
        [skin] { return (uint64_t(uint32_t(skin().colorParts)) << 32) | uint32_t(skin().colorBase); },
        [skin] {
            const DragonSkin s = skin();
            return std::optional<engine::Image>(
                DragonPortrait::Draw({DragonModel::Form::BABY, Rgb(s.colorBase), Rgb(s.colorParts)}));
        },
        engine::TextureOptions{true, false, true});
}

// The order counts. Build sets the section pointers that Show and StepLoading need, and LoadGame
// comes last so that an answer arriving at once is not covered again by the loading section.
void RestoreTLPanel::Start() {
    Build();
    Show(sectionLoading);
    restoring_.emplace(GameClock::GetTime());
    // The repeating call first fires after one period, so this step puts the text up straight
    // away, with no dots yet.
    StepLoading();
    auto self = Weak(this);
    InvokeRepeating(
        [self] {
            if (self) self->StepLoading();
        },
        RestorePanelRestoring::PERIOD_SECONDS, RestorePanelRestoring::PERIOD_SECONDS);
    LoadGame();
}

// Without a UiElement nothing is built and the widget pointers stay null, which is why the other
// methods test them before use.
void RestoreTLPanel::Build() {
    auto* element = GetComponent<engine::UiElement>();
    if (!element) return;
    engine::World& w = world();
    engine::GameObject& owner = gameObject();
    auto& root = element->Build<engine::Widget>("restore-panel");
    root.transform = RectTransform::Stretch();
    UiKit::Backdrop(root);
    auto& card = UiKit::Card(root, "restore-card", {900, 1100});
    auto& title = UiKit::Text(card, "restore-title", "", 64);
    title.transform = RectTransform::At({0.5f, 0}, {0, 60}, {760, 120});
    title.transform.pivot = {0.5f, 0};
    UiKit::Localize(w, owner, title, TextKey("restore/title"));
    auto self = Weak(this);
    UiKit::CloseCross(card).onClick = [self] {
        if (self && DelayedTouch::TryTouch()) self->Close();
    };
    // The helper borrows the locals by reference and may be called only while Build runs. The
    // click handler it stores outlives Build, so that one copies `self`.
    auto closeButton = [&](engine::Widget& section, const char* name, std::string_view key) {
        auto& b = UiKit::TextButton(section, name, "", UiKit::GREEN, UiKit::GREEN_DARK, {460, 150});
        b.transform = RectTransform::At({0.5f, 1}, {0, 0}, {460, 150});
        b.transform.pivot = {0.5f, 1};
        UiKit::Localize(w, owner, b.GetLabel(), key);
        b.onClick = [self] {
            if (self && DelayedTouch::TryTouch()) self->Close();
        };
    };

    auto& loading = Section(card, "section-loading");
    loadingLabel_ = &Paragraph(w, owner, loading, "restoring-text", {}, 260, 120);
    sectionLoading = &loading;

    auto& content = Section(card, "section-content");
    Paragraph(w, owner, content, "content-question", TextKey("restore/isThisYourDragon"), 0, 120);
    auto& portrait = content.Add<engine::Widget>("old-dragon-frame");
    portrait.transform = RectTransform::At({0.5f, 0}, {0, 120}, {300, 300});
    portrait.transform.pivot = {0.5f, 0};
    // The frame stays empty here; OnSnapshot puts the picture in.
    portraitFrame_ = &portrait;
    nameLabel = &UiKit::Text(content, "name-label", "", 60);
    nameLabel->transform = RectTransform::At({0.5f, 0}, {0, 420}, {780, 90});
    nameLabel->transform.pivot = {0.5f, 0};
    nameLabel->style.literal = true; // the old name is the player's own text
    nameLabel->style.minSize = 30;
    ageLabel = &UiKit::Text(content, "age-label", "", 44);
    ageLabel->transform = RectTransform::At({0.5f, 0}, {0, 510}, {780, 80});
    ageLabel->transform.pivot = {0.5f, 0};
    auto& restore = UiKit::TextButton(content, "restore-button", "", UiKit::PURPLE, UiKit::PURPLE_DARK, {560, 150});
    restore.transform = RectTransform::At({0.5f, 1}, {0, 0}, {560, 150});
    restore.transform.pivot = {0.5f, 1};
    UiKit::Localize(w, owner, restore.GetLabel(), TextKey("restore/bringBack"));
    restore.onClick = [self] {
        if (self && DelayedTouch::TryTouch()) self->RestoreDragon();
    };
    sectionContent = &content;

    auto& notFound = Section(card, "section-not-found");
    Paragraph(w, owner, notFound, "not-found-text", TextKey("restore/notFound"), 120, 400);
    closeButton(notFound, "not-found-ok", TextKey("ok"));
    sectionNotFound = &notFound;

    auto& restored = Section(card, "section-restored");
    Paragraph(w, owner, restored, "restored-text", TextKey("restore/done"), 120, 400);
    closeButton(restored, "restored-ok", TextKey("ok"));
    sectionRestored = &restored;

    auto& later = Section(card, "section-try-again");
    Paragraph(w, owner, later, "try-again-text", TextKey("restore/tryAgainLater"), 120, 400);
    closeButton(later, "try-again-ok", TextKey("ok"));
    tryAgainLaterPanel = &later;
}

// Sections not built are skipped, and a null argument hides them all. Leaving the loading section
// also stops the dots, since StepLoading checks that it is active.
void RestoreTLPanel::Show(engine::Widget* section) {
    for (engine::Widget* s : {sectionLoading, sectionContent, sectionNotFound, sectionRestored, tryAgainLaterPanel})
        if (s) s->active = s == section;
}

// The repeating call goes on for the panel's life, so this returns early once the wait is over or
// another section is up. With a start at 0, a step at 30000 still updates the text and one at
// 30001 switches to the try-again section.
void RestoreTLPanel::StepLoading() {
    if (!restoring_ || !sectionLoading || !sectionLoading->active) return;
    std::string text;
    if (!restoring_->Step(GameClock::GetTime(), Utils::Translate(TextKey("restoring")), text)) {
        // Clearing the state ends the waiting line for good. The slot callbacks do not look at it,
        // so a late answer can still change the section.
        restoring_.reset();
        Show(tryAgainLaterPanel);
        return;
    }
    if (loadingLabel_) loadingLabel_->SetText(text);
}

void RestoreTLPanel::LoadGame() {
    // Signed out, the loading line stays until the wait runs out.
    if (!PlayGamesScript::IsUserAuthenticated()) return;
    // Having no client is treated like being signed out: the waiting line runs to its end.
    GameServices* client = PlayGamesScript::Client();
    if (!client) return;
    auto self = Weak(this);
    // Reading needs the metadata that opening delivers, so the second request starts inside the
    // first one's callback. `client` is captured as a plain pointer and must still be valid at
    // that time.
    client->OpenSavedGame(TL_LOADGAME, SavedGameConflict::KeepBase,
                          [self, client](SavedGameStatus status, const SavedGameMetadata& slot) {
                              if (!self) return;
                              if (status != SavedGameStatus::Success) {
                                  self->Show(self->sectionNotFound);
                                  return;
                              }
                              client->ReadSavedGame(slot,
                                                    [self](SavedGameStatus read, const GameServices::Bytes& bytes) {
                                                        // A failed read changes no section, unlike a failed
                                                        // open; the waiting line carries on to its time
                                                        // limit.
                                                        if (!self || read != SavedGameStatus::Success) return;
                                                        // ProcessSlot runs first, as the argument, so the
                                                        // staging keys are written before OnSnapshot reads
                                                        // them.
                                                        self->OnSnapshot(TolvaneDataProcessor::ProcessSlot(bytes));
                                                    });
                          });
}

// False covers both a snapshot that could not be read and one that says it has no dragon; the
// player sees the same section for either.
void RestoreTLPanel::OnSnapshot(bool holdsDragon) {
    if (!holdsDragon) {
        Show(sectionNotFound);
        return;
    }
    const OldTolvaneData data = OldTolvaneData::Read();
    // Drawn now that the snapshot has staged its colours.
    if (portraitFrame_ && !portraitFrame_->Find("old-dragon"))
        UiKit::Icon(*portraitFrame_, "old-dragon", OLD_DRAGON_PICTURE, 300).transform = RectTransform::Stretch();
    if (nameLabel) {
        nameLabel->style.literal = true; // the player's own words, never markup
        nameLabel->SetText(PlayerText::ShownName(data.name));
    }
    // `data.age` is a birth time, not a duration: born at 1000 with the clock at 61000 gives
    // 60000, and a birth later than the clock gives 0.
    if (ageLabel) ageLabel->SetText(Utils::FormatTimestampAsAge(AgeSince(data.age, GameClock::GetTime())));
    Show(sectionContent);
}

// The flag is set before the import, so a second tap on this panel cannot bring the dragon in
// twice.
void RestoreTLPanel::RestoreDragon() {
    if (restored_) return;
    restored_ = true;
    OldTolvaneRestorer::Restore(OldTolvaneData::Read());
    if (FeedbackSound* s = FeedbackSound::Find(world())) s->Play(onRestoreClip);
    Show(sectionRestored);
}

// The sound is requested first, while the object and its world can still be used.
void RestoreTLPanel::Close() {
    FeedbackSound::Button(world());
    world().Destroy(gameObject());
}

} // namespace tolvane
