#pragma once
#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace engine {

// Text set into a box, in whole window pixels relative to the box's top-left corner: glyph quads ready
// for the atlas texture and where a caret goes before each code point.
struct TextLayout {
    // One character's quad on screen and in the atlas.
    struct Glyph {
        float x0, y0, x1, y1;
        float u0, v0, u1, v1;
        uint32_t rgba;
    };
    // Where the text cursor stands before a code point.
    struct Caret {
        float x, y, height;
    };
    std::vector<Glyph> glyphs;
    std::vector<Caret> carets; // one per code point plus one after the last
    glm::vec2 sizePx{0.0f}; // the text's own extent
    int lines = 0;
    float pixelScale = 1;
    float usedSize = 0; // the size after shrinking to fit
};

} // namespace engine
