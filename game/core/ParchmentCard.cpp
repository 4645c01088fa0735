/*
 * Builds the parts of a parchment panel from the shared theme values. A caller dims a full-screen
 * panel, adds the card to it and then puts the title and buttons on the card. Each builder returns
 * the widget it added to its parent, so the caller can adjust it further.
 */
#include "game/core/ParchmentCard.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/core/Utils.h"
#include "game/core/UiTheme.h"

namespace tolvane {

using engine::Color;
using engine::RectTransform;

void ParchmentCard::Dim(engine::Panel& panel) {
    panel.transform = RectTransform::Stretch();
    panel.color = Color(0, 0, 0, UiTheme::PARCHMENT_DIM_ALPHA);
    // Makes the dimmed area take the taps, so they do not reach what lies behind it.
    panel.raycastTarget = true;
}

engine::Panel& ParchmentCard::Card(engine::Panel& parent, const RectTransform& at) {
    auto& card = parent.Add<engine::Panel>("card");
    card.transform = at;
    card.Card(Color::FromRgb(UiTheme::PARCHMENT), UiTheme::CARD_RADIUS);
    card.outlineColor = Color::FromRgb(UiTheme::PARCHMENT_EDGE);
    card.outlineWidth = 6.0f;
    return card;
}

engine::Label& ParchmentCard::Title(engine::Panel& card, std::string_view key, float size, float top, float height) {
    // The label receives the translated text and not the key, so it cannot follow a later language
    // change by itself.
    auto& title = card.Add<engine::Label>("title", Utils::Translate(key), size);
    title.transform = RectTransform::StretchWidth(0, top, height, 40.0f, 40.0f);
    title.style.color = Color::FromRgb(UiTheme::LEATHER_INK);
    return title;
}

engine::Button& ParchmentCard::Button(engine::Panel& card, const std::string& name, std::string_view key,
                                      const RectTransform& at, uint32_t rgb, float textSize) {
    auto& button = card.Add<engine::Button>(name, Utils::Translate(key));
    button.transform = at;
    button.Card(Color::FromRgb(rgb), UiTheme::PARCHMENT_BUTTON_RADIUS);
    // The button brings its own label, so the caption is styled after the button has been made.
    button.GetLabel().style.size = textSize;
    button.GetLabel().style.color = Color::FromRgb(UiTheme::WHITE);
    return button;
}

} // namespace tolvane
