#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/TextRenderer.h"

#include <gtest/gtest.h>

using namespace engine;

// Flat shapes draw from the atlas's white block, so no glyph may ever land on it, even once the atlas starts over.
TEST(GlyphAtlas, TheWhiteBlockStaysWhiteThroughFillsAndRestarts) {
    TextRenderer* text = TextRenderer::Shared();
    if (!text) GTEST_SKIP() << "no font";
    GlyphAtlas atlas(text->GetFont(), 96);
    auto whiteAtSpot = [&] {
        const Image& p = atlas.Picture();
        const int cx = int(atlas.WhiteU() * float(p.Width())), cy = int(atlas.WhiteV() * float(p.Height()));
        // The four texels a filtered sample at the spot reads.
        for (int y = cy - 1; y <= cy; ++y)
            for (int x = cx - 1; x <= cx; ++x)
                if (p.GetPixel(x, y) != 0xFFFFFFFFu) return false;
        return true;
    };
    EXPECT_TRUE(whiteAtSpot());
    for (char32_t c = U'A'; c <= U'Z' && atlas.Generation() < 2; ++c) {
        const AtlasGlyph& g = atlas.Get(c, 30);
        // Glyphs start right of the block or below it.
        EXPECT_TRUE(g.u0 * 96.0f >= 6.0f || g.v0 * 96.0f >= 6.0f) << char(c);
        EXPECT_TRUE(whiteAtSpot()) << char(c);
    }
    EXPECT_GE(atlas.Generation(), 1u) << "the atlas started over at least once";
}
