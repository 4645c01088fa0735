#pragma once
#include "engine/render/Color.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextStyle.h"

#include <memory>
#include <string_view>

namespace engine {

class UiPainter;

// Sets rich text with the game's font: breaks lines at spaces to fit a width, aligns them, and draws the
// result from the glyph atlas. Everything is rasterised at the size it appears on the screen.
class TextRenderer {
public:
    explicit TextRenderer(std::unique_ptr<Font> font);
    // The process-wide renderer with the default font; nullptr when no font could be opened (then text is invisible).
    static TextRenderer* Shared();

    // Lays text out in a box of `box` canvas units (a width of 0 or less means unbounded) at `pixelScale`
    // window pixels per canvas unit.
    TextLayout Layout(std::string_view text, const TextStyle& style, glm::vec2 box, float pixelScale);
    // The same into `out`, reusing its storage (a label relaid out every frame allocates nothing).
    void Layout(std::string_view text, const TextStyle& style, glm::vec2 box, float pixelScale, TextLayout& out);
    // Size in canvas units of the text without a width limit.
    glm::vec2 Measure(std::string_view text, const TextStyle& style, float pixelScale);
    // Emits the glyphs with their top-left box corner at `origin` (canvas units), tinted.
    void Draw(UiPainter& painter, const TextLayout& layout, glm::vec2 origin, const Color& tint);

    Font& GetFont() { return *font_; }
    GlyphAtlas& Atlas() { return atlas_; }

private:
    void LayoutAt(std::string_view text, const TextStyle& style, float size, glm::vec2 box, float pixelScale,
                  TextLayout& out);
    std::unique_ptr<Font> font_;
    GlyphAtlas atlas_;
};

} // namespace engine
