// The game's typeface in the browser: stb_truetype over the same TrueType file, with FreeType's pixel sizes
// (the em square is the pixel size), its rounding of line metrics, advances and kerning (the font's `kern`
// table only, as FreeType reads it), so lines break and align as in the native build.
#include "engine/ui/Font.h"

#include "engine/core/Log.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace engine {

struct Font::Impl {
    // `info` points into these bytes, so they must stay unchanged and alive for as long as the
    // font is used.
    std::vector<unsigned char> file;
    stbtt_fontinfo info{};
    // The size `scale` was worked out for; 0 means none yet, since SetSize sets at least 1.
    int size = 0;
    float scale = 1.0f;
};

Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::unique_ptr<Font> font(new Font());
    font->impl_ = std::make_unique<Impl>();
    Impl& f = *font->impl_;
    f.file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A file that cannot be read leaves no bytes; the offset -1 sends it down the same path as a
    // broken font, before stb touches the data.
    const int offset = f.file.empty() ? -1 : stbtt_GetFontOffsetForIndex(f.file.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&f.info, f.file.data(), offset)) {
        LogWarning("font not loaded: " + path);
        return nullptr;
    }
    // stb prefers the GPOS table for kerning when it has one; zero here makes it read the `kern`
    // table instead.
    f.info.gpos = 0;
    return font;
}

void Font::SetSize(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    if (impl_->size == pixelSize) return;
    // Pixels per font unit: 16 pixels over an em of 2048 units gives 1/128.
    impl_->scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, float(pixelSize));
    impl_->size = pixelSize;
}

bool Font::HasGlyph(char32_t cp) const { return stbtt_FindGlyphIndex(&impl_->info, int(cp)) != 0; }

RasterGlyph Font::Rasterize(char32_t cp, int pixelSize) {
    SetSize(pixelSize);
    RasterGlyph g;
    // A character the font lacks gives index 0, so the font's own missing-glyph shape is measured
    // and drawn.
    const int glyph = stbtt_FindGlyphIndex(&impl_->info, int(cp));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&impl_->info, glyph, &advance, &bearing);
    g.advance = std::round(float(advance) * impl_->scale);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&impl_->info, glyph, impl_->scale, impl_->scale, &x0, &y0, &x1, &y1);
    // A glyph without an outline, such as a space, has an empty box: no coverage is made, but the
    // advance still counts.
    g.width = std::max(0, x1 - x0);
    g.height = std::max(0, y1 - y0);
    g.left = x0;
    // stb measures y downwards from the baseline, so a box starting at -12 gives a top of 12.
    g.top = -y0;
    g.coverage.resize(size_t(g.width) * size_t(g.height));
    if (!g.coverage.empty())
        stbtt_MakeGlyphBitmap(&impl_->info, g.coverage.data(), g.width, g.height, g.width, impl_->scale, impl_->scale,
                              glyph);
    return g;
}

FontMetrics Font::Metrics(int pixelSize) {
    SetSize(pixelSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &gap);
    const float s = impl_->scale;
    // The font's descent is negative below the baseline, hence the sign changes. At a scale of
    // 1/128, ascent 1900, descent -500 and gap 100 give 15, 4 and 20.
    return {std::ceil(float(ascent) * s), std::ceil(float(-descent) * s),
            std::round(float(ascent - descent + gap) * s)};
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) {
    if (!impl_->info.kern) return 0;
    SetSize(pixelSize);
    return std::round(float(stbtt_GetCodepointKernAdvance(&impl_->info, int(left), int(right))) * impl_->scale);
}

} // namespace engine
