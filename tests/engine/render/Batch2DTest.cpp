/*
 * Checks how 2D shapes become one shared vertex and index buffer plus a list of draw commands, and
 * how colours and texture handles behave. A batch test calls Begin with the target size, adds
 * shapes, then reads Commands, Indices and Vertices; the last test runs MergeCommands before
 * reading. Each command covers a run of indices with one texture and one clip state, so the checks
 * centre on where runs split and whether they still cover the index buffer. The colour and
 * registry tests need no batch.
 */
#include "engine/render/Batch2D.h"
#include "engine/render/Color.h"
#include "engine/render/TextureRegistry.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Batch2D, MergesRunsByTextureAndClip) {
    Batch2D b;
    b.Begin(1080, 2340);
    b.AddRect(0, 0, 10, 10, 0xFF0000FFu);
    b.AddRoundedRect(20, 20, 100, 40, 12, 0x00FF00FFu); // still white: same command
    b.AddQuad(7, 0, 0, 5, 5, 0, 0, 1, 1); // new texture
    b.AddQuad(7, 5, 5, 9, 9, 0, 0, 1, 1); // merges
    b.PushClip({0, 0, 50, 50});
    b.AddRect(0, 0, 100, 100, 0xFFFFFFFFu); // clipped: new command
    b.PushClip({25, 25, 100, 100}); // nested clip intersects
    b.AddRect(0, 0, 1, 1, 0xFFFFFFFFu);
    b.PopClip();
    b.PopClip();
    // Same white texture as the first command, but popping both clips changes the clip state
    // again, so this starts a fifth command.
    b.AddRect(0, 0, 1, 1, 0xFFFFFFFFu);

    const auto& cmds = b.Commands();
    ASSERT_EQ(cmds.size(), 5u);
    EXPECT_EQ(cmds[0].texture, kWhiteTexture);
    EXPECT_EQ(cmds[1].texture, 7u);
    // Two quads of two triangles each: 2 x 6 indices.
    EXPECT_EQ(cmds[1].indexCount, 12u);
    EXPECT_TRUE(cmds[2].clipped);
    // The rectangles hold position and size. The outer clip ends at 50 and the inner one starts at
    // 25, which leaves 25 in each direction.
    EXPECT_EQ(cmds[3].clip, (ClipRect{25, 25, 25, 25}));
    EXPECT_FALSE(cmds[4].clipped);
    // Commands tile the index buffer exactly and every index is in range.
    std::uint32_t next = 0;
    for (const auto& c : cmds) {
        // A gap or overlap between commands would skip triangles or draw them twice.
        EXPECT_EQ(c.firstIndex, next);
        EXPECT_EQ(c.indexCount % 3, 0u);
        next += c.indexCount;
    }
    EXPECT_EQ(next, b.Indices().size());
    for (auto i : b.Indices()) EXPECT_LT(i, b.Vertices().size());

    // Begin starts over: shapes and commands of the previous frame must not carry over.
    b.Begin(100, 100);
    EXPECT_TRUE(b.Empty());
    EXPECT_TRUE(b.Commands().empty());
}

TEST(Batch2D, RebasesIndicesAndDropsBadTriangles) {
    Batch2D b;
    b.Begin(100, 100);
    b.AddRect(0, 0, 1, 1, 0xFFFFFFFFu);
    // The last field is the colour; the values 1, 2 and 3 serve as tags that tell which vertex an
    // index reaches.
    const Vertex2D tri[3] = {{0, 0, 0, 0, 1}, {1, 0, 0, 0, 2}, {0, 1, 0, 0, 3}};
    const std::uint32_t idx[] = {0, 1, 2, 0, 1, 9, 2, 1}; // second triangle refers past the vertices, tail incomplete
    b.AddTriangles(kWhiteTexture, tri, idx);
    // Six indices from the rectangle and three from the one good triangle.
    ASSERT_EQ(b.Indices().size(), 9u);
    // The rectangle occupies vertices 0 to 3, so the triangle's own index 0 becomes 4, and its
    // index 2 becomes 6, the vertex tagged 3.
    EXPECT_EQ(b.Indices()[6], 4u);
    EXPECT_EQ(b.Vertices()[b.Indices()[8]].rgba, 3u);
}

TEST(Batch2D, RoundedShapesHaveSoftEdges) {
    Batch2D b;
    b.Begin(100, 100);
    b.AddRoundedGradientRect(10, 10, 60, 30, 100, 0xFF0000FFu, 0x0000FFFFu); // radius clamps to half the height
    float minX = 1e9f, maxX = -1e9f;
    bool sawClear = false, sawTop = false, sawBottom = false;
    for (const auto& v : b.Vertices()) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        // Alpha is the lowest byte, so zero there means a fully transparent fringe vertex.
        sawClear |= (v.rgba & 0xFFu) == 0;
        sawTop |= v.rgba == 0xFF0000FFu;
        sawBottom |= v.rgba == 0x0000FFFFu;
    }
    // The soft edge reaches half a unit beyond the shape: 10 - 0.5 on the left, 10 + 60 + 0.5 on
    // the right.
    EXPECT_NEAR(minX, 9.5f, 0.01f);
    EXPECT_NEAR(maxX, 70.5f, 0.01f);
    EXPECT_TRUE(sawClear);
    EXPECT_TRUE(sawTop);
    EXPECT_TRUE(sawBottom);
    b.AddRoundedRect(0, 0, 0, 10, 2, 0xFFFFFFFFu); // degenerate sizes add nothing
    b.AddCircle(0, 0, 0, 0xFFFFFFFFu);
    b.AddArc(50, 50, 10, 2, 1.0f, 1.0f, 0xFFFFFFFFu);
    EXPECT_EQ(b.Commands().size(), 1u);
}

TEST(Color, PacksAndUnpacks) {
    EXPECT_EQ(PackRgba(0x12, 0x34, 0x56, 0x78), 0x12345678u);
    EXPECT_EQ(Color::FromRgba(0x12345678u).ToRgba(), 0x12345678u);
    EXPECT_EQ(Color::FromRgb(0xFF8000).ToRgba(), 0xFF8000FFu);
    // Only the alpha byte changes: 0x80 is 128, and half of it is 64, or 0x40.
    EXPECT_EQ(ScaleAlpha(0xFFFFFF80u, 0.5f), 0xFFFFFF40u);
}

TEST(TextureRegistry, HandlesAreFreshAndRevisionsTrackUpdates) {
    TextureRegistry reg;
    const TextureHandle a = reg.Add(Image(2, 2, 0xFF0000FFu));
    const TextureHandle b = reg.Add(Image(1, 1), TextureOptions{false, true, false});
    EXPECT_NE(a, kWhiteTexture);
    EXPECT_NE(a, b);
    // The white texture is a reserved handle with no image in the registry.
    EXPECT_EQ(reg.Find(kWhiteTexture), nullptr);
    EXPECT_EQ(reg.Revision(a), 1u);
    // An update keeps the handle, may change the image size, and raises the revision by one.
    EXPECT_TRUE(reg.Update(a, Image(4, 4)));
    EXPECT_EQ(reg.Revision(a), 2u);
    EXPECT_EQ(reg.Find(a)->Width(), 4);
    EXPECT_FALSE(reg.Options(b).smooth);
    reg.Remove(a);
    EXPECT_EQ(reg.Find(a), nullptr);
    EXPECT_FALSE(reg.Update(a, Image(1, 1)));
    // Taking the list also empties it, so each removal is reported once.
    EXPECT_EQ(reg.TakeRemoved(), std::vector<TextureHandle>{a});
    EXPECT_TRUE(reg.TakeRemoved().empty());
    EXPECT_GT(reg.Add(Image(1, 1)), b); // never reused
}

// A pill's arc ends meet at mid-height; a repeated outline point left a sliver triangle drawn twice
// (a dark notch on translucent tracks). No two neighbouring fill points may coincide, for any of these shapes.
TEST(Batch2D, RoundedOutlineHasNoRepeatedPoints) {
    struct Case {
        float w, h, radius;
    };
    for (const Case c :
         {Case{400, 25, 12.5f}, Case{400, 25, 40}, Case{25, 400, 12.5f}, Case{50, 50, 25}, Case{100, 40, 8}}) {
        Batch2D b;
        b.Begin(1080, 2340);
        b.AddRoundedRect(10, 10, c.w, c.h, c.radius, 0x00000050u);
        const auto& v = b.Vertices();
        ASSERT_EQ(v.size() % 2, 0u);
        const std::size_t n = v.size() / 2; // inner point + faded fringe point per outline point
        for (std::size_t i = 0; i < n; ++i) {
            const Vertex2D& a = v[2 * i];
            // The modulo compares the last point with the first, since the outline is closed.
            const Vertex2D& next = v[2 * ((i + 1) % n)];
            EXPECT_GT(std::abs(a.x - next.x) + std::abs(a.y - next.y), 0.1f)
                << c.w << "x" << c.h << " r" << c.radius << " point " << i;
        }
    }
}

TEST(Batch2D, MergingCommandsKeepsWhatCoversWhat) {
    struct Quad {
        TextureHandle texture;
        float x, y;
        bool clipped = false;
    };
    struct Case {
        const char* what;
        std::vector<Quad> quads; // 10 x 10 each
        // Textures of the commands left after merging, in drawing order.
        std::vector<TextureHandle> merged;
    };
    // In the first case the later circles join the first command because nothing drawn in between
    // overlaps them. The second caption would have to pass below icon 6, which it overlaps, so it
    // opens a new command; the third icon can still join texture 5.
    const Case cases[] = {
        // The second button's caption may not go before its own icon (a picture of its own).
        {"a row of buttons: circle, icon and caption on each",
         {{0, 0, 0}, {5, 0, 0}, {9, 0, 0}, {0, 20, 0}, {6, 20, 0}, {9, 20, 0}, {0, 40, 0}, {5, 40, 0}, {9, 40, 0}},
         {0, 5, 9, 6, 9}},
        {"an icon over a card over another icon stays between them", {{5, 0, 0}, {0, 5, 5}, {5, 8, 8}}, {5, 0, 5}},
        {"a card further on may join one drawn before what lies elsewhere",
         {{0, 0, 0}, {5, 50, 50}, {0, 100, 100}},
         {0, 5}},
        {"a clipped card does not join an unclipped one", {{0, 0, 0}, {5, 50, 50}, {0, 100, 100, true}}, {0, 5, 0}},
    };
    for (const Case& c : cases) {
        Batch2D b;
        b.Begin(200, 200);
        std::size_t triangles = 0;
        for (const Quad& q : c.quads) {
            // This clip covers the whole 200 x 200 target and cuts nothing off, so the clip state
            // alone keeps the commands apart.
            if (q.clipped) b.PushClip({0, 0, 200, 200});
            b.AddQuad(q.texture, q.x, q.y, q.x + 10, q.y + 10, 0, 0, 1, 1);
            if (q.clipped) b.PopClip();
            triangles += 2;
        }
        b.MergeCommands();
        std::vector<TextureHandle> textures;
        std::uint32_t next = 0;
        for (const Batch2DCommand& cmd : b.Commands()) {
            textures.push_back(cmd.texture);
            // Merging has to move indices as well, so that each command again owns one unbroken
            // run.
            EXPECT_EQ(cmd.firstIndex, next) << c.what;
            next += cmd.indexCount;
        }
        EXPECT_EQ(textures, c.merged) << c.what;
        EXPECT_EQ(next, triangles * 3) << c.what;
    }
}
