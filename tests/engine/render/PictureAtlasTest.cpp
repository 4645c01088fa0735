#include "engine/render/Batch2D.h"
#include "engine/render/PictureAtlas.h"
#include "engine/render/TextureRegistry.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
TextureOptions Icon() {
    TextureOptions o;
    o.mipmaps = true;
    return o;
}
// A 128-pixel icon with a colour that tells it apart, and a different corner pixel.
Image Picture(std::uint32_t rgba, int size = PictureAtlas::kCell) {
    Image img(size, size, rgba);
    img.SetPixel(0, 0, 0x010203FFu);
    return img;
}
// The page pixel at a picture's own pixel (x, y).
std::uint32_t PagePixel(const PictureAtlas::Place& p, int x, int y) {
    const Image* page = TextureRegistry::Instance().Find(p.page);
    return page ? page->GetPixel(int(p.u0 * PictureAtlas::kPage) + x, int(p.v0 * PictureAtlas::kPage) + y) : 0u;
}
} // namespace

TEST(PictureAtlas, PacksIconsIntoSharedPagesAndFollowsTheirChanges) {
    TextureRegistry& reg = TextureRegistry::Instance();
    PictureAtlas atlas;
    const TextureHandle red = reg.Add(Picture(0xFF0000FFu), Icon());
    const TextureHandle blue = reg.Add(Picture(0x0000FFFFu), Icon());
    // Not packed: another size, sampling without mipmaps, repeating, the white texture, an unknown handle.
    TextureOptions repeat = Icon();
    repeat.repeat = true;
    for (TextureHandle other : {reg.Add(Picture(0xFFFFFFFFu, 64), Icon()), reg.Add(Picture(0xFFFFFFFFu)),
                                reg.Add(Picture(0xFFFFFFFFu), repeat), kWhiteTexture, TextureHandle(999999)})
        EXPECT_FALSE(atlas.Find(other)) << other;

    const auto a = atlas.Find(red), b = atlas.Find(blue);
    ASSERT_TRUE(a && b);
    atlas.Sync();
    EXPECT_EQ(a->page, b->page);
    EXPECT_FLOAT_EQ(a->u1 - a->u0, float(PictureAtlas::kCell) / PictureAtlas::kPage);
    EXPECT_FALSE(a->u0 == b->u0 && a->v0 == b->v0);
    EXPECT_EQ(PagePixel(*a, 0, 0), 0x010203FFu);
    EXPECT_EQ(PagePixel(*a, 5, 7), 0xFF0000FFu);
    EXPECT_EQ(PagePixel(*b, 127, 127), 0x0000FFFFu);

    // New pixels for a picture reach its cell; a removed one frees its cell for the next.
    reg.Update(red, Picture(0x00FF00FFu));
    EXPECT_EQ(atlas.Find(red)->u0, a->u0);
    atlas.Sync();
    EXPECT_EQ(PagePixel(*a, 5, 7), 0x00FF00FFu);
    for (int i = 0; i < 14; ++i) ASSERT_TRUE(atlas.Find(reg.Add(Picture(0x808080FFu), Icon())));
    EXPECT_EQ(atlas.PageCount(), 1u); // sixteen cells a page
    reg.Remove(blue);
    const auto next = atlas.Find(reg.Add(Picture(0x123456FFu), Icon()));
    ASSERT_TRUE(next);
    EXPECT_EQ(atlas.PageCount(), 1u);
    EXPECT_TRUE(next->u0 == b->u0 && next->v0 == b->v0);
    EXPECT_TRUE(atlas.Find(reg.Add(Picture(0x123456FFu), Icon())));
    EXPECT_EQ(atlas.PageCount(), 2u);
}

TEST(PictureAtlas, ABatchDrawsIconsShapesAndTextInFewCallsFromTheSameTexels) {
    TextureRegistry& reg = TextureRegistry::Instance();
    PictureAtlas atlas;
    const TextureHandle text = reg.Add(Image(64, 64, 0xFFFFFFFFu));
    const TextureHandle star = reg.Add(Picture(0xFFFF00FFu), Icon());
    const TextureHandle heart = reg.Add(Picture(0xFF0000FFu), Icon());
    const TextureHandle photo = reg.Add(Picture(0x00FF00FFu, 256), Icon()); // too big for a cell
    Batch2D b;
    b.Begin(400, 100);
    // Four buttons side by side: a card, an icon and a caption each; the last shows a photo.
    const TextureHandle icons[4] = {star, heart, star, photo};
    for (int i = 0; i < 4; ++i) {
        const float x = float(i) * 100.0f;
        b.AddRect(x, 0, 90, 90, 0x202020FFu);
        b.AddQuad(icons[i], x + 10, 10, x + 50, 50, 0.0f, 0.0f, 1.0f, 0.5f);
        b.AddQuad(text, x + 10, 60, x + 80, 80, 0.25f, 0.25f, 0.5f, 0.5f);
    }
    b.UseAtlas(atlas);
    b.DrawWhiteFrom(text, 0.5f, 0.5f);
    b.MergeCommands();
    const auto place = atlas.Find(star);
    ASSERT_TRUE(place);
    std::vector<TextureHandle> drawn;
    for (const Batch2DCommand& c : b.Commands()) drawn.push_back(c.texture);
    EXPECT_EQ(drawn, (std::vector<TextureHandle>{text, place->page, photo}));
    // The icons' corners point at their cells, the cards' at the white spot, the photo's where they were.
    const auto& v = b.Vertices();
    ASSERT_EQ(v.size(), 4u * 12u);
    EXPECT_FLOAT_EQ(v[4].u, place->u0);
    EXPECT_FLOAT_EQ(v[6].u, place->u1);
    EXPECT_FLOAT_EQ(v[6].v, place->v0 + 0.5f * (place->v1 - place->v0));
    EXPECT_FLOAT_EQ(v[0].u, 0.5f);
    EXPECT_FLOAT_EQ(v[8].u, 0.25f);
    EXPECT_FLOAT_EQ(v[36 + 6].u, 1.0f);
}
