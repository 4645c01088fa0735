/*
 * Lays out text on demand and draws it from a cached result. Setters leave the cache alone;
 * CurrentLayout compares its key with the present text, style, box, scale and atlas generation,
 * and lays out again on any difference. Measuring and drawing both go through it, so they share
 * one layout while the scale is the same.
 */
#include "engine/ui/Label.h"

#include "engine/ui/RichText.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiPainter.h"

namespace engine {

Label::Label(std::string name, std::string text, float size) : Widget(std::move(name)), text_(std::move(text)) {
    style.size = size;
    transform.sizeDelta = {400, size * 1.5f};
}

void Label::SetText(std::string text) { text_ = std::move(text); }

std::string Label::VisibleLabel() const { return style.literal ? text_ : RichText::PlainText(text_); }

const TextLayout& Label::CurrentLayout(float pixelScale) const {
    TextRenderer* tr = TextRenderer::Shared();
    // A label sized by its text passes a zero box, as its rectangle depends on the layout and must
    // not feed back into it.
    const glm::vec2 box = sizeToText ? glm::vec2(0.0f) : WorldRect().Size();
    uint32_t gen = tr ? tr->Atlas().Generation() : 0;
    if (!key_.valid || key_.text != text_ || !(key_.style == style) || key_.box != box || key_.scale != pixelScale ||
        key_.generation != gen) {
        if (tr)
            tr->Layout(text_, style, box, pixelScale, cache_);
        else
            cache_ = TextLayout{};
        // The key is refreshed in place: its text keeps its storage.
        key_.text = text_;
        key_.style = style;
        key_.box = box;
        key_.scale = pixelScale;
        // Read again rather than reusing gen: if the generation moved during Layout, the older
        // value would force another layout next time.
        key_.generation = tr ? tr->Atlas().Generation() : 0;
        key_.valid = true;
    }
    return cache_;
}

glm::vec2 Label::PreferredSize() const {
    if (!sizeToText) return transform.sizeDelta;
    const UiCanvas* c = Canvas();
    float scale = c ? c->Scale() : 1.0f;
    const TextLayout& l = CurrentLayout(scale);
    // From pixels back to canvas units.
    return l.sizePx / scale;
}

void Label::Draw(UiPainter& painter) const {
    TextRenderer* tr = TextRenderer::Shared();
    if (!tr || text_.empty()) return;
    const TextLayout& l = CurrentLayout(painter.PixelScale());
    glm::vec2 origin = WorldRect().Min();
    // Drawn first so the letters cover it; at size 40 it lies 40 * 0.06 + 1 = 3.4 units lower.
    if (shadowed) tr->Draw(painter, l, origin + glm::vec2(0, style.size * 0.06f + 1), shadowTint * Color(0, 0, 0, 1));
    tr->Draw(painter, l, origin, Color());
}

} // namespace engine
