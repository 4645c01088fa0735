#pragma once
#include "engine/render/Image.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Draws colour emoji from a colour bitmap font (Noto Color Emoji) into pictures: the game's food,
// resource and item icons come from it. One glyph per picture; sequences joined by ZWJ and flags are not
// composed (flags are drawn procedurally instead).
class EmojiRenderer {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

    // The shared renderer over the default font (opened on first use).
    static EmojiRenderer& Instance();

    explicit EmojiRenderer(std::string fontPath);
    ~EmojiRenderer();
    EmojiRenderer(const EmojiRenderer&) = delete;
    EmojiRenderer& operator=(const EmojiRenderer&) = delete;

    // Whether the font opened and holds colour glyphs.
    bool Available();
    // The first emoji of `utf8` (variation selectors ignored) centred in a size x size picture with straight
    // alpha; nothing when the font is missing or has no glyph for it.
    std::optional<Image> Render(std::string_view utf8, int size = 128);

    // The first code point of a UTF-8 text, or nothing when it does not start with valid UTF-8.
    static std::optional<char32_t> FirstCodePoint(std::string_view utf8);

private:
    bool Open();
    struct Font;
    std::string path_;
    std::unique_ptr<Font> font_;
    bool tried_ = false;
};

} // namespace engine
