#pragma once
#include "engine/render/Color.h"

#include <optional>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One stretch of text drawn with a single size and colour.
struct TextRun {
    std::u32string text;
    float size = 0;
    Color color;
    bool operator==(const TextRun&) const = default;
};

// Splits marked-up text into runs. Understands <size=N>...</size> and <color=#RRGGBB[AA]>...</color>,
// nested, and <noparse>...</noparse> around text shown exactly as written; a tag it does not understand,
// or a closing tag without its opening, is shown as written. Literal mode (names players type) never reads markup.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text, float baseSize, Color baseColor, bool literal = false);
    // The same into `runs`, whose first `*count` entries it fills, reusing their storage (text that
    // changes every frame is parsed without allocating once the list has grown).
    static void Parse(std::string_view text, float baseSize, Color baseColor, bool literal, std::vector<TextRun>& runs,
                      size_t* count);
    // The text without its tags, as a player would read it.
    static std::string PlainText(std::string_view text);
    // "#RRGGBB" or "#RRGGBBAA"; anything else gives nothing.
    static std::optional<Color> ParseHexColor(std::string_view hex);
    // A player's text made safe to embed in markup: it reads back exactly as typed, never as tags.
    static std::string Escape(std::string_view playerText);
};

} // namespace engine
