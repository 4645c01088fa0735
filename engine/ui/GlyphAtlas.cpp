/*
 * Rasterises glyphs on first request, caches them by code point and pixel size, and packs them
 * along shelves in one picture. Get writes pixels and marks the picture dirty; Sync passes it to
 * the texture registry, so it has to run after the Get calls whose glyphs are about to be drawn.
 * When the shelves run out, Reset empties cache and picture and raises the generation, which makes
 * references and coordinates obtained earlier stale.
 */
#include "engine/ui/GlyphAtlas.h"

#include "engine/render/TextureRegistry.h"

#include <algorithm>

namespace engine {

GlyphAtlas::GlyphAtlas(Font& font, int size) : font_(font), image_(std::max(size, 8), std::max(size, 8), 0xFFFFFF00u) {
    Reset();
    // Reset has just counted a restart; the first filling is generation 0.
    generation_ = 0;
    texture_ = TextureRegistry::Instance().Add(image_);
}

GlyphAtlas::~GlyphAtlas() { TextureRegistry::Instance().Remove(texture_); }

void GlyphAtlas::Reset() {
    image_.Fill(0xFFFFFF00u);
    for (int y = 1; y <= kWhiteBlock; ++y)
        for (int x = 1; x <= kWhiteBlock; ++x) image_.SetPixel(x, y, 0xFFFFFFFFu);
    glyphs_.clear();
    // The first shelf starts beside the white block.
    shelfX_ = kWhiteBlock + 2;
    shelfY_ = 1;
    shelfH_ = kWhiteBlock;
    ++generation_;
    dirty_ = true;
}

const AtlasGlyph& GlyphAtlas::Get(char32_t cp, int pixelSize) {
    const uint64_t key = (uint64_t(pixelSize) << 32) | uint64_t(cp);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    RasterGlyph r = font_.Rasterize(cp, pixelSize);
    const int W = image_.Width(), H = image_.Height();
    if (r.width + 2 > W || r.height + 2 > H) r.width = r.height = 0; // absurd sizes draw nothing
    // The extra pixel leaves a gap between neighbours, so filtering at a glyph's edge does not
    // pick up the next one.
    if (shelfX_ + r.width + 1 > W) {
        shelfY_ += shelfH_ + 1;
        shelfX_ = 1;
        shelfH_ = 0;
    }
    if (shelfY_ + r.height + 1 > H) {
        Reset();
        return Get(cp, pixelSize);
    }
    AtlasGlyph g;
    g.width = r.width;
    g.height = r.height;
    g.left = r.left;
    g.top = r.top;
    g.advance = r.advance;
    // Only the alpha byte changes; the colour bytes stay white from Reset, so a glyph can be
    // tinted when drawn.
    uint8_t* px = image_.Data();
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x)
            px[(size_t(shelfY_ + y) * size_t(W) + size_t(shelfX_ + x)) * 4 + 3] =
                r.coverage[size_t(y) * size_t(r.width) + size_t(x)];
    g.u0 = float(shelfX_) / float(W);
    g.v0 = float(shelfY_) / float(H);
    g.u1 = float(shelfX_ + r.width) / float(W);
    g.v1 = float(shelfY_ + r.height) / float(H);
    shelfX_ += r.width + 1;
    shelfH_ = std::max(shelfH_, r.height);
    // Empty glyphs are cached as well but leave the picture unchanged, so they cause no upload.
    if (r.width > 0) dirty_ = true;
    return glyphs_.emplace(key, g).first->second;
}

void GlyphAtlas::Sync() {
    if (!dirty_) return;
    // A registry cleared behind our back (tests) gets a fresh entry.
    if (!TextureRegistry::Instance().Update(texture_, image_)) texture_ = TextureRegistry::Instance().Add(image_);
    dirty_ = false;
}

} // namespace engine
