/*
 * Turns marked-up text into positioned glyph quads and caret positions, then emits them as
 * triangles. Layout calls LayoutAt, which parses runs, fetches a glyph for each character, breaks
 * lines and places them; Layout repeats this to shrink the text or when the atlas has started
 * over. Positions are whole window pixels until Draw divides them by the layout's pixelScale. A
 * layout stores atlas texture coordinates, so it is only good until the atlas starts over. The
 * scratch lists are per thread and shared by all renderers on it, and hold nothing of use between
 * calls.
 */
#include "engine/ui/TextRenderer.h"

#include "engine/ui/RichText.h"
#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

// atlas_ is built from *font_, so font_ must be declared before it in the class and must not be
// null.
TextRenderer::TextRenderer(std::unique_ptr<Font> font) : font_(std::move(font)), atlas_(*font_) {}

TextRenderer* TextRenderer::Shared() {
    // Loaded once, on first use; a failed load leaves nullptr for the rest of the run and is not
    // tried again.
    static std::unique_ptr<TextRenderer> shared = [] {
        std::unique_ptr<TextRenderer> r;
        if (auto font = Font::Load(Font::DefaultPath())) r = std::make_unique<TextRenderer>(std::move(font));
        return r;
    }();
    return shared.get();
}

namespace {
// One character to place, after carriage returns are dropped and tabs and missing glyphs replaced,
// with its pixel size, colour and atlas entry.
struct Item {
    char32_t cp;
    int px;
    uint32_t rgba;
    AtlasGlyph g;
};
// The newline or space a line was broken at belongs to no line; it sits at `end`.
struct Line {
    size_t begin, end; // items [begin, end)
};
} // namespace

// Lays the text out once at the given size, without checking that it fits. Carets are indexed like
// `items`, one for each plus one after the last.
void TextRenderer::LayoutAt(std::string_view text, const TextStyle& style, float size, glm::vec2 box, float pixelScale,
                            TextLayout& out) {
    out.glyphs.clear();
    out.carets.clear();
    out.sizePx = glm::vec2(0.0f);
    out.lines = 0;
    out.pixelScale = pixelScale;
    out.usedSize = size;
    const int basePx = std::max(1, int(std::lround(size * pixelScale)));
    // Runs are parsed at style.size and scaled afterwards, so explicit size tags shrink along:
    // from 40 to 36, a run of 60 becomes 54.
    const float sizeRatio = style.size > 0 ? size / style.size : 1.0f;
    // Working lists kept between layouts: a label that changes every frame (a score) lays out
    // without growing them again.
    static thread_local std::vector<Item> items;
    static thread_local std::vector<Line> lines;
    items.clear();
    lines.clear();
    static thread_local std::vector<TextRun> runs;
    size_t runCount = 0;
    RichText::Parse(text, style.size, style.color, style.literal, runs, &runCount);
    // Entries past runCount are left over from earlier calls and must not be read.
    for (size_t r = 0; r < runCount; ++r) {
        const TextRun& run = runs[r];
        int px = std::max(1, int(std::lround(run.size * sizeRatio * pixelScale)));
        uint32_t rgba = run.color.ToRgba();
        for (char32_t cp : run.text) {
            if (cp == U'\r') continue;
            char32_t shown = cp == U'\t' ? U' ' : cp;
            // A character the font lacks shows as U+FFFD, or as a question mark if that is missing
            // too. Newlines skip the atlas and carry an empty glyph.
            if (shown != U'\n' && !font_->HasGlyph(shown) && shown != U' ')
                shown = font_->HasGlyph(0xFFFD) ? 0xFFFD : U'?';
            items.push_back({shown, px, rgba, shown == U'\n' ? AtlasGlyph{} : atlas_.Get(shown, px)});
        }
    }
    const float maxW = box.x > 0 ? box.x * pixelScale : 1e30f;
    const bool wrap = style.wrap && box.x > 0;

    // Line breaking: at the last space that fits, or mid-word when a word is wider than the box.
    size_t lineStart = 0;
    long lastSpace = -1;
    float x = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        if (it.cp == U'\n') {
            lines.push_back({lineStart, i});
            lineStart = i + 1;
            x = 0;
            lastSpace = -1;
            continue;
        }
        float w = std::round(it.g.advance);
        // A space never starts a new line, so trailing spaces may hang past the edge. Requiring i
        // > lineStart keeps at least one character on a line when a glyph is wider than the box.
        if (wrap && it.cp != U' ' && i > lineStart && x + w > maxW) {
            if (lastSpace >= long(lineStart)) {
                lines.push_back({lineStart, size_t(lastSpace)});
                lineStart = size_t(lastSpace) + 1;
            } else {
                lines.push_back({lineStart, i});
                lineStart = i;
            }
            x = 0;
            // The characters after the break space move down with the current one, so their width
            // is counted again. With advances of 10 and a width of 45, "ab cd" breaks at d, and x
            // restarts at 10 for the c.
            for (size_t k = lineStart; k < i; ++k) x += std::round(items[k].g.advance);
            lastSpace = -1;
        }
        if (it.cp == U' ') lastSpace = long(i);
        x += w;
    }
    // Always added, so empty text, or text ending in a newline, still has a last line with a
    // height and a caret.
    lines.push_back({lineStart, items.size()});

    out.carets.assign(items.size() + 1, {0, 0, 0});
    const FontMetrics baseMetrics = font_->Metrics(basePx);
    float y = 0, widest = 0;
    struct Placed {
        float width, top, height, baseline;
    };
    static thread_local std::vector<Placed> placed;
    placed.clear();
    for (const Line& ln : lines) {
        FontMetrics m{0, 0, 0};
        float width = 0, trimmed = 0;
        for (size_t i = ln.begin; i < ln.end; ++i) {
            FontMetrics im = font_->Metrics(items[i].px);
            // The largest metrics on the line win, so runs of different sizes share a baseline
            // without overlapping the line above.
            m.ascender = std::max(m.ascender, im.ascender);
            m.descender = std::max(m.descender, im.descender);
            m.lineHeight = std::max(m.lineHeight, im.lineHeight);
            width += std::round(items[i].g.advance);
            // Width up to the last visible character, so trailing spaces don't push centred or
            // right-aligned text off.
            if (items[i].cp != U' ') trimmed = width;
        }
        // A line with no characters has no metrics of its own and takes those of the base size.
        if (ln.begin == ln.end) m = baseMetrics;
        float height = std::round(m.lineHeight * style.lineSpacing);
        placed.push_back({trimmed, y, height, y + std::round(m.ascender)});
        widest = std::max(widest, trimmed);
        y += height;
    }
    out.lines = int(lines.size());
    out.sizePx = {widest, y};
    // Without a limit the text's own extent serves as the box, so shorter lines still align
    // against the widest.
    const float boxW = box.x > 0 ? std::round(box.x * pixelScale) : widest;
    const float boxH = box.y > 0 ? std::round(box.y * pixelScale) : y;
    float offY = 0;
    // Text taller than its box gives a negative offset and spills out evenly: 140 in 100 starts at
    // -20.
    if (style.valign == TextVAlign::MIDDLE) offY = std::round((boxH - y) * 0.5f);
    if (style.valign == TextVAlign::BOTTOM) offY = boxH - y;

    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& ln = lines[l];
        const Placed& p = placed[l];
        float offX = 0;
        if (style.align == TextAlign::CENTER) offX = std::round((boxW - p.width) * 0.5f);
        if (style.align == TextAlign::RIGHT) offX = boxW - p.width;
        float pen = offX;
        for (size_t i = ln.begin; i < ln.end; ++i) {
            const Item& it = items[i];
            out.carets[i] = {pen, offY + p.top, p.height};
            const AtlasGlyph& g = it.g;
            if (g.width > 0 && g.height > 0) {
                // y grows downwards, so the glyph's height above the baseline is subtracted.
                float x0 = pen + float(g.left), y0 = offY + p.baseline - float(g.top);
                out.glyphs.push_back(
                    {x0, y0, x0 + float(g.width), y0 + float(g.height), g.u0, g.v0, g.u1, g.v1, it.rgba});
            }
            pen += std::round(g.advance);
        }
        // The caret after a line's last character (or on an empty line).
        size_t after = ln.end;
        // After a mid-word break ln.end is the next line's first character; that line comes later
        // in the loop and overwrites this caret with its own.
        if (after < out.carets.size()) out.carets[after] = {pen, offY + p.top, p.height};
    }
}

TextLayout TextRenderer::Layout(std::string_view text, const TextStyle& style, glm::vec2 box, float pixelScale) {
    TextLayout out;
    Layout(text, style, box, pixelScale, out);
    return out;
}

void TextRenderer::Layout(std::string_view text, const TextStyle& style, glm::vec2 box, float pixelScale,
                          TextLayout& out) {
    pixelScale = pixelScale > 0 ? pixelScale : 1.0f;
    // The limit keeps text that makes the atlas start over on every pass from looping forever.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Must be read before LayoutAt, whose glyph lookups can make the atlas start over.
        const uint32_t generation = atlas_.Generation();
        LayoutAt(text, style, style.size, box, pixelScale, out);
        // Shrink until the text fits its box, for translations longer than the original.
        if (style.minSize > 0 && box.x > 0 && box.y > 0) {
            float size = style.size;
            while ((out.sizePx.y > box.y * pixelScale + 0.5f || out.sizePx.x > box.x * pixelScale + 0.5f) &&
                   size > style.minSize) {
                // Each step breaks the lines anew. From 40 with a minimum of 30 the sizes are 36,
                // 32.4 and 30, the last held at the minimum.
                size = std::max(style.minSize, size * 0.9f);
                LayoutAt(text, style, size, box, pixelScale, out);
            }
        }
        // The atlas started over while we laid out: earlier glyphs point at wiped space, so lay out again.
        if (atlas_.Generation() == generation) return;
    }
    LayoutAt(text, style, style.size, box, pixelScale, out);
}

glm::vec2 TextRenderer::Measure(std::string_view text, const TextStyle& style, float pixelScale) {
    TextLayout l = Layout(text, style, {0, 0}, pixelScale);
    // Divides by the layout's own scale, since Layout replaces a scale of zero or less with 1.
    return l.sizePx / l.pixelScale;
}

void TextRenderer::Draw(UiPainter& painter, const TextLayout& layout, glm::vec2 origin, const Color& tint) {
    if (layout.glyphs.empty()) return;
    const float s = layout.pixelScale;
    // Snapping the corner to a whole pixel keeps each glyph on the pixels it was rasterised for.
    // At scale 1.5, an origin of 10.3 becomes pixel 15, and a glyph at 3 lands at 18 / 1.5 = 12.
    const float bx = std::round(origin.x * s), by = std::round(origin.y * s);
    const uint32_t t = tint.ToRgba();
    const bool plain = t == 0xFFFFFFFFu;
    static thread_local std::vector<Vertex2D> verts;
    static thread_local std::vector<std::uint32_t> indices;
    verts.clear();
    indices.clear();
    for (const TextLayout::Glyph& g : layout.glyphs) {
        uint32_t c = plain ? g.rgba : (Color::FromRgba(g.rgba) * tint).ToRgba();
        float x0 = (bx + g.x0) / s, y0 = (by + g.y0) / s, x1 = (bx + g.x1) / s, y1 = (by + g.y1) / s;
        uint32_t base = uint32_t(verts.size());
        verts.push_back({x0, y0, g.u0, g.v0, c});
        verts.push_back({x1, y0, g.u1, g.v0, c});
        verts.push_back({x1, y1, g.u1, g.v1, c});
        verts.push_back({x0, y1, g.u0, g.v1, c});
        // Two triangles share the corners base and base + 2.
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    painter.Triangles(atlas_.Texture(), verts, indices);
}

} // namespace engine
