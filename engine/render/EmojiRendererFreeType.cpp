// Colour emoji through FreeType from the colour bitmap font.
#include "engine/render/EmojiRenderer.h"

#include "engine/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace engine {

// Owns the FreeType handles. The face goes first because closing the library also destroys the
// faces opened from it. The null checks let a half-opened Font be dropped when Open returns early.
struct EmojiRenderer::Font {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Font() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

EmojiRenderer::EmojiRenderer(std::string fontPath) : path_(std::move(fontPath)) {}
// Defined where Font is complete, since the unique_ptr needs the full type to delete it.
EmojiRenderer::~EmojiRenderer() = default;

// Tries once and remembers the outcome, so a missing font is logged once and not looked for at
// each call. font_ is set only after a size has been selected, so a non-null font_ means the face
// is ready for loading glyphs.
bool EmojiRenderer::Open() {
    if (tried_) return font_ != nullptr;
    tried_ = true;
    auto font = std::make_unique<Font>();
    if (FT_Init_FreeType(&font->library) != 0) return false;
    if (FT_New_Face(font->library, path_.c_str(), 0, &font->face) != 0) {
        LogWarning("emoji font missing: " + path_);
        return false;
    }
    if (!FT_HAS_COLOR(font->face)) {
        LogWarning("emoji font has no colour glyphs: " + path_);
        return false;
    }
    // Colour bitmap fonts come in fixed strikes: take the largest.
    if (FT_HAS_FIXED_SIZES(font->face) && font->face->num_fixed_sizes > 0) {
        int best = 0;
        for (int i = 1; i < font->face->num_fixed_sizes; ++i)
            if (font->face->available_sizes[i].height > font->face->available_sizes[best].height) best = i;
        if (FT_Select_Size(font->face, best) != 0) return false;
    } else if (FT_Set_Pixel_Sizes(font->face, 0, 128) != 0) {
        return false;
    }
    font_ = std::move(font);
    return true;
}

std::optional<Image> EmojiRenderer::Render(std::string_view utf8, int size) {
    if (size <= 0 || !Open()) return std::nullopt;
    const auto cp = FirstCodePoint(utf8);
    if (!cp) return std::nullopt;
    FT_Face face = font_->face;
    const FT_UInt glyph = FT_Get_Char_Index(face, static_cast<FT_ULong>(*cp));
    // Index 0 is the font's missing-glyph entry, so the caller gets nothing instead of a
    // placeholder box.
    if (glyph == 0) return std::nullopt;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0) return std::nullopt;
    // The bitmap belongs to the face's glyph slot, which the next load reuses; the pixels are
    // therefore copied into an Image.
    const FT_Bitmap& bm = face->glyph->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_BGRA || bm.width == 0 || bm.rows == 0) return std::nullopt;

    // Premultiplied BGRA rows to straight RGBA.
    Image glyphImage(static_cast<int>(bm.width), static_cast<int>(bm.rows));
    for (unsigned y = 0; y < bm.rows; ++y) {
        // pitch is the distance in bytes between rows and may include padding, so it cannot be
        // replaced by width * 4.
        const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
        for (unsigned x = 0; x < bm.width; ++x) {
            const unsigned char* p = row + x * 4;
            const unsigned a = p[3];
            // Undoes the premultiplication with rounding: c = 64 at a = 128 gives (16320 + 64) /
            // 128 = 128. Zero alpha would divide by zero, so it yields black.
            auto un = [a](unsigned c) { return a ? std::min(255u, (c * 255u + a / 2) / a) : 0u; };
            glyphImage.SetPixel(static_cast<int>(x), static_cast<int>(y),
                                (un(p[2]) << 24) | (un(p[1]) << 16) | (un(p[0]) << 8) | a);
        }
    }
    // Fit into a square keeping the aspect, centred.
    const int w = glyphImage.Width(), h = glyphImage.Height();
    // The longer side fills the square: 136 x 128 at size 128 becomes 128 x 120, with oy = 4
    // leaving clear bands above and below.
    const float scale = static_cast<float>(size) / static_cast<float>(std::max(w, h));
    const int sw = std::max(1, static_cast<int>(static_cast<float>(w) * scale + 0.5f));
    const int sh = std::max(1, static_cast<int>(static_cast<float>(h) * scale + 0.5f));
    Image scaled = (sw == w && sh == h) ? glyphImage : glyphImage.Resized(sw, sh);
    Image out(size, size, 0x00000000u);
    const int ox = (size - sw) / 2, oy = (size - sh) / 2;
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) out.SetPixel(ox + x, oy + y, scaled.GetPixel(x, y));
    return out;
}

} // namespace engine
