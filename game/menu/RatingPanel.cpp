/*
 * Asks the player to rate the game, with one button that opens the store page and one that puts it
 * off. Open finds or creates the panel, and Start records that the question was asked before it
 * builds the card. Either answer destroys the panel, but only the rate button stores the rated
 * flag.
 */
#include "game/menu/RatingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/UriOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiElement.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/menu/RatingButton.h"
#include "game/menu/RatingMemory.h"

namespace tolvane {

// Returns the panel already open under this name, or nullptr when a new one cannot be
// instantiated.
RatingPanel* RatingPanel::Open(engine::World& world) {
    if (engine::GameObject* open = world.Find(OBJECT_NAME)) return open->GetComponent<RatingPanel>();
    engine::GameObject* object = world.Instantiate(TEMPLATE);
    if (!object) return nullptr;
    object->SetName(OBJECT_NAME);
    return object->GetComponent<RatingPanel>();
}

void RatingPanel::Start() {
    // Recorded before the widgets are built, so the question counts as asked even if the player
    // leaves without answering.
    RatingMemory::SetRatingPanelAsShown();
    auto* element = GetComponent<engine::UiElement>();
    if (!element) return;
    auto& root = element->Build<engine::Widget>("rating-panel");
    root.transform = engine::RectTransform::Stretch();
    UiKit::Backdrop(root);
    auto& card = UiKit::Card(root, "rating-card", {900, 1000});
    // Five stars in a row, 150 apart and centred by i - 2, so the offsets run from -300 to 300.
    // The middle one is larger, 150 against 120, and starts higher, so the lower edges nearly line
    // up at 220 and 215.
    for (int i = 0; i < 5; ++i) {
        auto& star = UiKit::Icon(card, "rating-star-" + std::to_string(i), "ui-star", i == 2 ? 150 : 120);
        const float size = i == 2 ? 150.0f : 120.0f;
        star.transform =
            engine::RectTransform::At({0.5f, 0}, {float(i - 2) * 150.0f, i == 2 ? 70.0f : 95.0f}, {size, size});
        star.transform.pivot = {0.5f, 0};
    }
    auto& title =
        UiKit::Text(card, "rating-title", Utils::Translate(TextKey("rating/title")), UiKit::DIALOG_TITLE_SIZE);
    title.transform = engine::RectTransform::At({0.5f, 0}, {0, 260}, {800, 100});
    title.transform.pivot = {0.5f, 0};
    auto& text = UiKit::Text(card, "rating-text", Utils::Translate(TextKey("rating/message")), UiKit::MESSAGE_SIZE);
    text.transform = engine::RectTransform::At({0.5f, 0}, {0, 370}, {780, 220});
    text.transform.pivot = {0.5f, 0};

    auto self = Weak(this);
    auto& rate = UiKit::TextButton(card, "rate-button", Utils::Translate(TextKey("rating/rate")), UiKit::ORANGE,
                                   UiKit::ORANGE_DARK, {560, 150});
    rate.transform = engine::RectTransform::At({0.5f, 1}, {0, -200}, {560, 150});
    rate.transform.pivot = {0.5f, 1};
    rate.onClick = [self] {
        if (self) self->HandleRateButton();
    };
    auto& later = UiKit::TextButton(card, "later-button", Utils::Translate(TextKey("rating/later")), UiKit::GREY,
                                    UiKit::GREY_DARK, {400, 120});
    later.transform = engine::RectTransform::At({0.5f, 1}, {0, -50}, {400, 120});
    later.transform.pivot = {0.5f, 1};
    later.onClick = [self] {
        if (self) self->HandleLaterButton();
    };
}

// The press itself counts as having rated; no result comes back from the store page.
void RatingPanel::HandleRateButton() {
    if (!DelayedTouch::TryTouch()) return;
    FeedbackSound::Button(world());
    engine::UriOpener::Open(STORE_URI);
    RatingMemory::Rate();
    // Has to follow Rate, because each button reads the stored flag again and hides once it is
    // set.
    for (RatingButton* b : world().FindObjectsOfType<RatingButton>()) b->Refresh();
    world().Destroy(gameObject());
}

// Stores nothing, so the rated flag stays unset and the menu's rating button remains available.
void RatingPanel::HandleLaterButton() {
    if (!DelayedTouch::TryTouch()) return;
    FeedbackSound::Button(world());
    world().Destroy(gameObject());
}

} // namespace tolvane
