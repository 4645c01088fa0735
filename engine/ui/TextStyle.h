#pragma once
#include "engine/render/Color.h"

namespace engine {

enum class TextAlign { LEFT, CENTER, RIGHT };
enum class TextVAlign { TOP, MIDDLE, BOTTOM };

// How a label sets its text: size in canvas units, colour, alignment in its box, wrapping and markup.
struct TextStyle {
    float size = 40;
    Color color;
    TextAlign align = TextAlign::CENTER;
    TextVAlign valign = TextVAlign::MIDDLE;
    bool wrap = true;
    bool literal = false; // text a player typed: never read as markup
    float lineSpacing = 1.0f; // multiple of the font's line height
    float minSize = 0; // > 0: shrink down to this size until the text fits its box
    bool operator==(const TextStyle&) const = default;
};

} // namespace engine
