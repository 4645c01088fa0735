/*
 * Wraps one FreeType face to supply glyph bitmaps, line metrics and kerning. The face holds a
 * single current pixel size, so the size-dependent methods set it before asking for anything, and
 * SetSize remembers it to skip repeats. FreeType reports these measures in 64ths of a pixel, hence
 * the divisions by 64.
 */
#include "engine/ui/Font.h"

#include "engine/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace engine {

struct Font::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int size = 0;
};

// The face belongs to the library and goes first. Either may be null, because Load drops a partly
// built font when it fails.
Font::~Font() {
    if (!impl_) return;
    if (impl_->face) FT_Done_Face(impl_->face);
    if (impl_->library) FT_Done_FreeType(impl_->library);
}

std::unique_ptr<Font> Font::Load(const std::string& path) {
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<Font> font(new Font());
    font->impl_ = std::make_unique<Impl>();
    if (FT_Init_FreeType(&font->impl_->library) != 0) return nullptr;
    if (FT_New_Face(font->impl_->library, path.c_str(), 0, &font->impl_->face) != 0) {
        LogWarning("font not loaded: " + path);
        return nullptr;
    }
    FT_Select_Charmap(font->impl_->face, FT_ENCODING_UNICODE);
    return font;
}

void Font::SetSize(int pixelSize) {
    // Sizes outside 1..512 are clamped, so a request for 600 is rasterised at 512. The stored size
    // starts at 0, which no clamped size equals, so the first call reaches FreeType.
    pixelSize = std::clamp(pixelSize, 1, 512);
    if (impl_->size == pixelSize) return;
    FT_Set_Pixel_Sizes(impl_->face, 0, FT_UInt(pixelSize));
    impl_->size = pixelSize;
}

// FreeType returns glyph index 0 for a character the face lacks.
bool Font::HasGlyph(char32_t cp) const { return FT_Get_Char_Index(impl_->face, FT_ULong(cp)) != 0; }

RasterGlyph Font::Rasterize(char32_t cp, int pixelSize) {
    SetSize(pixelSize);
    RasterGlyph g;
    // On failure the glyph comes back empty, with zero size and zero advance.
    if (FT_Load_Char(impl_->face, FT_ULong(cp), FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return g;
    FT_GlyphSlot slot = impl_->face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    g.width = int(bm.width);
    g.height = int(bm.rows);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.advance = float(slot->advance.x) / 64.0f;
    g.coverage.resize(size_t(g.width) * size_t(g.height));
    for (int y = 0; y < g.height; ++y) {
        // Rows in FreeType's bitmap may be padded, so they are stepped by pitch but packed to
        // exactly width bytes. The copy is needed because the next glyph load reuses the slot.
        const unsigned char* row = bm.buffer + y * bm.pitch;
        std::copy(row, row + g.width, g.coverage.begin() + ptrdiff_t(y) * g.width);
    }
    return g;
}

FontMetrics Font::Metrics(int pixelSize) {
    SetSize(pixelSize);
    const FT_Size_Metrics& m = impl_->face->size->metrics;
    // FreeType's descender is negative below the baseline; the sign is flipped, so -256 becomes 4
    // pixels.
    return {float(m.ascender) / 64.0f, float(-m.descender) / 64.0f, float(m.height) / 64.0f};
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) {
    if (!FT_HAS_KERNING(impl_->face)) return 0;
    SetSize(pixelSize);
    // Starts at zero, so a failed lookup yields no kerning.
    FT_Vector k{};
    FT_Get_Kerning(impl_->face, FT_Get_Char_Index(impl_->face, FT_ULong(left)),
                   FT_Get_Char_Index(impl_->face, FT_ULong(right)), FT_KERNING_DEFAULT, &k);
    return float(k.x) / 64.0f;
}

} // namespace engine
