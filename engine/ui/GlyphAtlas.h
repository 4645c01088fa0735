#pragma once
#include "engine/render/Image.h"
#include "engine/render/TextureHandle.h"
#include "engine/ui/Font.h"

#include <cstdint>
#include <unordered_map>

namespace engine {

// Where one rasterised glyph sits in the atlas and how to place it.
struct AtlasGlyph {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    int width = 0, height = 0, left = 0, top = 0;
    float advance = 0;
};

// Packs glyphs of every size in use into one white-with-alpha picture, shelf by shelf, and keeps the
// texture registry's copy current. When it fills up it starts over; the generation tells callers.
// A small solid white block in a corner lets flat shapes draw from the same picture as the text.
class GlyphAtlas {
public:
    explicit GlyphAtlas(Font& font, int size = 1024);
    ~GlyphAtlas();

    const AtlasGlyph& Get(char32_t cp, int pixelSize);
    // Sends new glyphs to the texture registry (once a frame, before drawing).
    void Sync();
    TextureHandle Texture() const { return texture_; }
    const Image& Picture() const { return image_; }
    uint32_t Generation() const { return generation_; }
    // Where the picture is plain opaque white (the centre of the block, safe to filter).
    float WhiteU() const { return float(kWhiteBlock + 2) * 0.5f / float(image_.Width()); }
    float WhiteV() const { return float(kWhiteBlock + 2) * 0.5f / float(image_.Height()); }

private:
    static constexpr int kWhiteBlock = 4; // pixels a side, at (1, 1)
    void Reset();
    Font& font_;
    Image image_;
    TextureHandle texture_ = 0;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
    bool dirty_ = true;
    uint32_t generation_ = 0;
};

} // namespace engine
