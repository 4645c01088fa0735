/*
 * Provides the shared renderer and a strict decoder for the first UTF-8 code point, which Render
 * uses to look up its glyph.
 */
#include "engine/render/EmojiRenderer.h"

namespace engine {

EmojiRenderer& EmojiRenderer::Instance() {
    static EmojiRenderer renderer(kDefaultFont);
    return renderer;
}

bool EmojiRenderer::Available() { return Open(); }

std::optional<char32_t> EmojiRenderer::FirstCodePoint(std::string_view s) {
    if (s.empty()) return std::nullopt;
    const auto b0 = static_cast<unsigned char>(s[0]);
    int len = 0;
    char32_t cp = 0;
    if (b0 < 0x80) return b0;
    if ((b0 & 0xE0) == 0xC0)
        len = 2, cp = b0 & 0x1F;
    else if ((b0 & 0xF0) == 0xE0)
        len = 3, cp = b0 & 0x0F;
    else if ((b0 & 0xF8) == 0xF0)
        len = 4, cp = b0 & 0x07;
    else
        return std::nullopt;
    if (s.size() < static_cast<std::size_t>(len)) return std::nullopt;
    for (int i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(s[static_cast<std::size_t>(i)]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        // Each continuation byte adds six bits: E2 9C 93 starts with 2, becomes 0x9C, then 0x2713.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not text.
    static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    // The length picks the smallest value allowed: C0 80 decodes to 0 in two bytes, below 0x80, so
    // it is rejected.
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    return cp;
}

} // namespace engine
