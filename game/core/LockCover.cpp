/*
 * Builds a hidden cover as a child of a row button, with a lock icon, a copy of the row's title
 * and a message label. The caller gets the cover to show or hide and the label to write to. The
 * cover's update then decides between title and message, so writing the message is enough to swap
 * them.
 */
#include "game/core/LockCover.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/core/UiKit.h"

namespace tolvane {

using engine::Color;
using engine::RectTransform;

engine::Panel& LockCover::Over(engine::Button& row, const std::string& name, engine::Label** message) {
    auto& cover = row.Add<engine::Panel>(name);
    cover.Card(Color::FromRgb(UiTheme::LOCK).WithAlpha(UiTheme::LOCK_ALPHA), 40, Color(0, 0, 0, 0));
    cover.transform = RectTransform::Stretch();
    UiKit::Icon(cover, "lock-icon", "icon-lock", 90).transform = RectTransform::At({0, 0.5f}, {70, 0}, {90, 90});
    const engine::Label& caption = row.GetLabel();
    // Created empty; the update below fills in the caption's text. Size, place and minimum size
    // are copied once, here.
    auto& title = UiKit::Text(cover, "lock-title", "", caption.style.size);
    title.transform = caption.transform;
    title.style.minSize = caption.style.minSize;
    title.style.color = Color::FromRgb(UiTheme::WHITE).WithAlpha(0.8f);
    auto& text = UiKit::Text(cover, "lock-text", "", UiTheme::LOCK_TEXT_SIZE, UiTheme::WHITE);
    text.transform = RectTransform::Stretch(150, 0, 20, 0);
    // The title follows the row's (a language change relabels it) and gives way to the message.
    cover.onUpdate = [&caption, &title, &text](float) {
        // An inactive message counts as none, even if it still holds text.
        title.active = !text.active || text.Text().empty();
        // Compared first, so the label is set only when the caption has changed and not on each
        // update.
        if (title.Text() != caption.Text()) title.SetText(caption.Text());
    };
    *message = &text;
    cover.active = false;
    return cover;
}

} // namespace tolvane
