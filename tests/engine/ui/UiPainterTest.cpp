/*
 * Checks the painter's cache of shapes: an unchanged shape is reused, a changed one is made again,
 * and the result equals drawing without a cache. Frame keeps the buffers and the batch between
 * draws, while the painter itself is new for each draw. Each case draws twice with one change
 * between, then compares the counters and the geometry.
 */
#include "engine/render/Batch2D.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiPainter.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {
// Draws one card with a shadow, a circle and a ring as a frame would, over buffers kept between frames.
struct Frame {
    // Holds the cached shapes and their counters, so it has to outlive the painters that are given
    // its address.
    UiPainter::Buffers buffers;
    Batch2D batch;
    Panel card{"card"};

    Frame() {
        card.Card(Color(0.2f, 0.5f, 0.9f), 16.0f);
        card.SetWorldRect({10, 20, 200, 80});
    }
    void Draw(float scale = 1.0f) {
        batch.Begin(540, 1170);
        // The painter has no text renderer, as nothing drawn here has text.
        UiPainter p(batch, 1.0f, nullptr, &buffers);
        p.PushScale(card.WorldRect().Center(), scale);
        card.Draw(p);
        p.Ring({300, 300}, 20, 4, 0.6f, Color(1, 1, 0));
        p.PopScale();
    }
};
} // namespace

TEST(UiPainter, ShapesAreMadeOnceAndRemadeWhenWhatShapesThemChanges) {
    struct Case {
        const char* change;
        std::function<void(Frame&)> apply;
        float scale;
        // Moving the card remakes it and its shadow, a new colour or tint only the card, and a new
        // scale all three shapes.
        std::size_t made; // of the card's shadow, the card and the ring
    };
    const Case cases[] = {
        {"nothing", [](Frame&) {}, 1.0f, 0},
        {"the card's colour", [](Frame& f) { f.card.color = Color(0.9f, 0.2f, 0.2f); }, 1.0f, 1},
        {"the card's rectangle",
         [](Frame& f) {
             f.card.SetWorldRect({12, 20, 200, 80});
         },
         1.0f, 2},
        {"its tint (a pressed button)", [](Frame& f) { f.card.tint = Color(0.8f, 0.8f, 0.8f); }, 1.0f, 1},
        {"the drawing scale", [](Frame&) {}, 0.9f, 3},
    };
    for (const Case& c : cases) {
        // A new Frame for each case starts the counters at zero, so the first draw makes three
        // shapes and reuses none. In the second draw, made and reused add up to three.
        Frame f;
        f.Draw();
        EXPECT_EQ(f.buffers.shapesMade, 3u);
        const std::vector<Vertex2D> first = f.batch.Vertices();
        c.apply(f);
        f.Draw(c.scale);
        EXPECT_EQ(f.buffers.shapesMade - 3u, c.made) << "after changing " << c.change;
        EXPECT_EQ(f.buffers.shapesReused, 3u - c.made) << "after changing " << c.change;

        // What is drawn is what a painter without a cache draws.
        Batch2D fresh;
        fresh.Begin(540, 1170);
        {
            // Without buffers there is nothing to reuse, so this painter builds each shape anew.
            UiPainter p(fresh, 1.0f);
            p.PushScale(f.card.WorldRect().Center(), c.scale);
            f.card.Draw(p);
            p.Ring({300, 300}, 20, 4, 0.6f, Color(1, 1, 0));
        }
        ASSERT_EQ(fresh.Vertices().size(), f.batch.Vertices().size()) << c.change;
        for (std::size_t i = 0; i < fresh.Vertices().size(); ++i) {
            EXPECT_FLOAT_EQ(fresh.Vertices()[i].x, f.batch.Vertices()[i].x);
            EXPECT_FLOAT_EQ(fresh.Vertices()[i].y, f.batch.Vertices()[i].y);
            EXPECT_EQ(fresh.Vertices()[i].rgba, f.batch.Vertices()[i].rgba);
        }
        EXPECT_EQ(fresh.Indices(), f.batch.Indices());
        if (c.made == 0) {
            EXPECT_EQ(first.size(), f.batch.Vertices().size());
        }
    }
}
