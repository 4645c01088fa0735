/*
 * Edits one line of text held as UTF-8, with a caret that counts code points rather than bytes.
 * Each edit decodes the text, changes it at the caret, encodes it again and goes through Changed,
 * which updates the two labels and notifies the listener. Layout then scrolls the text label to
 * keep the caret inside the box, and drawing places the caret from that same label's layout. Typed
 * text and keys are ignored without focus.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Label.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kPadding = 28;
}

InputField::InputField(std::string name, std::string placeholder) : Panel(std::move(name)) {
    transform.sizeDelta = {720, 120};
    color = Color(1, 1, 1, 1);
    cornerRadius = 30;
    outlineColor = Color(0, 0, 0, 0.15f);
    outlineWidth = 4;
    shadowColor = Color(0, 0, 0, 0.12f);
    shadowBlur = 14;
    shadowOffset = {0, 4};
    // The text label is laid out far wider than the box, so whatever passes the edges has to be
    // cut off.
    clipChildren = true;
    placeholder_ = &Add<Label>("Placeholder", std::move(placeholder), 44);
    placeholder_->style.align = TextAlign::LEFT;
    placeholder_->style.wrap = false;
    placeholder_->style.color = Color(0.55f, 0.55f, 0.6f, 1);
    textLabel_ = &Add<Label>("Text", "", 44);
    textLabel_->style.align = TextAlign::LEFT;
    textLabel_->style.wrap = false;
    // Typed angle brackets must show as they are, and carets must match the code points of text_
    // one for one.
    textLabel_->style.literal = true;
    textLabel_->style.color = Color::FromRgb(0x333344);
}

void InputField::SetText(std::string text) {
    // Keep only whole code points within the limit, normalising broken bytes.
    std::u32string cps = utf8::Decode(text);
    if (maxLength > 0 && cps.size() > size_t(maxLength)) cps.resize(size_t(maxLength));
    text_ = utf8::Encode(cps);
    // A shorter text may end before the old caret. Without focus the caret goes to the end
    // instead.
    caret_ = std::min(caret_, cps.size());
    if (!focused_) caret_ = cps.size();
    Changed();
}

// Runs after every change of text_. The labels are updated before the callback, so a listener sees
// the field in its new state; restarting the blink shows the caret at once.
void InputField::Changed() {
    textLabel_->SetText(text_);
    placeholder_->active = text_.empty();
    blink_ = 0;
    if (onValueChanged) onValueChanged(text_);
}

void InputField::FocusGained() {
    focused_ = true;
    caret_ = utf8::Length(text_);
    blink_ = 0;
}

void InputField::FocusLost() {
    focused_ = false;
    if (onEndEdit) onEndEdit(text_);
}

void InputField::TextEntered(std::string_view utf8Text) {
    if (!focused_) return;
    std::u32string cps = utf8::Decode(text_);
    bool changed = false;
    for (char32_t c : utf8::Decode(utf8Text)) {
        // Line breaks and tabs fall in this range too, which keeps typed text on one line.
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) continue; // control characters
        if (maxLength > 0 && cps.size() >= size_t(maxLength)) break;
        cps.insert(cps.begin() + ptrdiff_t(caret_), c);
        ++caret_;
        changed = true;
    }
    if (!changed) return;
    text_ = utf8::Encode(cps);
    Changed();
}

// Cases that alter the text break out to the shared encoding and Changed at the end; those that
// only move the caret, or have nothing to erase, return early and notify nobody.
void InputField::KeyPressed(int key) {
    if (!focused_) return;
    std::u32string cps = utf8::Decode(text_);
    switch (key) {
    case KEY_BACKSPACE:
        if (caret_ == 0) return;
        // The caret steps back first: at 3 it becomes 2, and code point 2 is erased.
        cps.erase(--caret_, 1);
        break;
    case KEY_DELETE:
        if (caret_ >= cps.size()) return;
        cps.erase(caret_, 1);
        break;
    case KEY_LEFT:
        caret_ = caret_ > 0 ? caret_ - 1 : 0;
        blink_ = 0;
        return;
    case KEY_RIGHT:
        caret_ = std::min(cps.size(), caret_ + 1);
        blink_ = 0;
        return;
    case KEY_HOME:
        caret_ = 0;
        blink_ = 0;
        return;
    case KEY_END:
        caret_ = cps.size();
        blink_ = 0;
        return;
    case KEY_ENTER:
    case KEY_ESCAPE:
        if (UiCanvas* c = Canvas()) c->SetFocus(nullptr);
        return;
    default: return;
    }
    text_ = utf8::Encode(cps);
    Changed();
}

void InputField::Update(float dt) {
    blink_ += dt;
    tint = interactable ? Color() : Color(0.8f, 0.8f, 0.8f, 1);
    // Set anew on each update, so an outline colour assigned from outside does not last.
    outlineColor = focused_ ? focusOutline : Color(0, 0, 0, 0.15f);
}

void InputField::LayoutChildren() {
    const UiRect& r = WorldRect();
    UiRect inner = r.Inset(kPadding, 0, kPadding, 0);
    placeholder_->SetWorldRect(inner);
    // Wide text slides left so the caret stays in view.
    const UiCanvas* c = Canvas();
    float scale = c ? c->Scale() : 1.0f;
    UiRect textRect = inner;
    textRect.w = 100000; // unbounded: one line
    textLabel_->SetWorldRect(textRect);
    const TextLayout& l = textLabel_->CurrentLayout(scale);
    if (caret_ < l.carets.size()) {
        // Layout positions are in pixels, while rectangles and scrollX_ are in canvas units.
        float caretX = l.carets[caret_].x / scale;
        // Scrolls just far enough: with 664 units inside and the caret at 700, scrollX_ goes from
        // 0 to 36.
        if (caretX - scrollX_ > inner.w) scrollX_ = caretX - inner.w;
        if (caretX - scrollX_ < 0) scrollX_ = caretX;
        float textW = l.sizePx.x / scale;
        // After a deletion this pulls the text back, so no empty space stays at the right; the 4
        // spare units leave room for the caret.
        scrollX_ = std::clamp(scrollX_, 0.0f, std::max(0.0f, textW - inner.w + 4));
    }
    textRect.x -= scrollX_;
    // Only the position differs from the first rectangle, not the size, so the label's cached
    // layout stays valid.
    textLabel_->SetWorldRect(textRect);
}

void InputField::DrawOverChildren(UiPainter& p) const {
    // The caret shows for the first 0.53 of every 1.06 seconds.
    if (!focused_ || std::fmod(blink_, 1.06f) > 0.53f) return;
    float scale = p.PixelScale();
    const TextLayout& l = textLabel_->CurrentLayout(scale);
    const UiRect& tr = textLabel_->WorldRect();
    // Fallback when the layout has no caret entry: the middle 60% of the box's height.
    float x = tr.x, y = WorldRect().y + WorldRect().h * 0.2f, h = WorldRect().h * 0.6f;
    if (caret_ < l.carets.size()) {
        // Rounded in pixels, then converted back, so the thin bar keeps a sharp edge.
        x = std::round(tr.x * scale + l.carets[caret_].x) / scale;
        if (l.carets[caret_].height > 0) {
            y = tr.y + l.carets[caret_].y / scale + l.carets[caret_].height / scale * 0.12f;
            h = l.carets[caret_].height / scale * 0.76f;
        }
    }
    p.RoundedRect({x + 2, y, 4, h}, 2, focusOutline);
}

} // namespace engine
