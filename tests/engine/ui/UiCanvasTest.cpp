/*
 * Checks the path from anchors to rectangles to pointer events. Transforms resolve against a
 * parent rectangle, the canvas fits its reference size to the window, and layouts place their
 * children. Hit tests then pick the widget under a point, and the pointer calls turn presses,
 * moves and releases into clicks or drags. The pointer tests share a Fixture whose button sits in
 * a panel under an overlay that starts hidden. Trees are laid out before rectangles are read or
 * points are tested.
 */
#include "engine/ui/GridLayout.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/VerticalLayout.h"

#include <gtest/gtest.h>

using namespace engine;

// At() uses its first argument as anchor and pivot alike. For the centred box the parent's centre
// is (600, 450), and taking off half of 100 by 50 gives (550, 425). For the corner box the anchor
// is (1100, 200), the offset moves it to (1090, 220), and the right-hand pivot puts the left edge
// at 990.
TEST(RectTransform, ResolvesAnchorsPivotsAndStretch) {
    const UiRect parent{100, 200, 1000, 500};
    struct Case {
        const char* what;
        RectTransform t;
        UiRect expected;
    } cases[] = {
        {"centred box", RectTransform::At({0.5f, 0.5f}, {0, 0}, {100, 50}), {550, 425, 100, 50}},
        {"top-right corner, offset inwards", RectTransform::At({1, 0}, {-10, 20}, {100, 50}), {990, 220, 100, 50}},
        {"stretch with margins", RectTransform::Stretch(10, 20, 30, 40), {110, 220, 960, 440}},
        {"bar along the bottom", RectTransform::StretchWidth(1, 0, 80, 5, 5), {105, 620, 990, 80}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.t.Resolve(parent), c.expected) << c.what;
}

TEST(UiCanvas, ScalesReferenceCanvasToWindowAndGrowsTheLongSide) {
    UiCanvas canvas;
    canvas.SetScreenSize(540, 960);
    // The window is half of 1080 by 1920 on both sides, so the canvas keeps that size and only the
    // scale changes.
    EXPECT_FLOAT_EQ(canvas.Scale(), 0.5f);
    EXPECT_FLOAT_EQ(canvas.Size().x, 1080);
    EXPECT_FLOAT_EQ(canvas.Size().y, 1920);
    // A taller phone keeps the width and gains height, so bottom-anchored bars reach the bottom.
    canvas.SetScreenSize(1080, 2340);
    EXPECT_FLOAT_EQ(canvas.Scale(), 1.0f);
    EXPECT_FLOAT_EQ(canvas.Size().y, 2340);
    auto& bar = canvas.Root().Add<Widget>("bar");
    bar.transform = RectTransform::StretchWidth(1, 0, 100);
    // The bar's rectangle follows the new canvas height only once the layout has run.
    canvas.Layout();
    EXPECT_FLOAT_EQ(bar.WorldRect().Bottom(), 2340);
    EXPECT_EQ(canvas.ScreenToCanvas({540, 1170}), glm::vec2(540, 1170));
}

namespace {
// A panel with a button and an overlay that may cover it.
struct Fixture {
    // The three pointers refer to widgets in this canvas's tree, so they must not be used after
    // their widget is destroyed.
    UiCanvas canvas;
    Widget* panel;
    Widget* button;
    Widget* overlay;
    int clicks = 0;
    Fixture() {
        panel = &canvas.Root().Add<Widget>("panel");
        // On a 1080 by 1920 canvas the panel covers x 240 to 840 and y 660 to 1260, and the button
        // x 440 to 640 and y 910 to 1010.
        panel->transform = RectTransform::At({0.5f, 0.5f}, {0, 0}, {600, 600});
        panel->raycastTarget = true;
        button = &panel->Add<Widget>("button");
        button->transform = RectTransform::At({0.5f, 0.5f}, {0, 0}, {200, 100});
        button->raycastTarget = true;
        // The handler keeps the address of this Fixture, so a Fixture must stay where it was built
        // and not be copied or moved.
        button->onClick = [this] { ++clicks; };
        overlay = &panel->Add<Widget>("lock");
        // Ten units larger than the button on each side, so the button is fully covered once the
        // overlay is shown.
        overlay->transform = RectTransform::At({0.5f, 0.5f}, {0, 0}, {220, 120});
        overlay->raycastTarget = true;
        overlay->active = false;
        canvas.Layout();
    }
    // Press and release at the same point with no move between, so no drag can begin.
    void Tap(glm::vec2 p) {
        canvas.PointerDown(0, p);
        canvas.PointerUp(0, p);
    }
};
} // namespace

TEST(UiCanvas, HitTestingFollowsDrawOrderAndOverlaysTakeClicks) {
    Fixture f;
    const glm::vec2 centre{540, 960};
    EXPECT_EQ(f.canvas.HitTest(centre), f.button);
    // x is 290, inside the panel, which starts at 240, but left of the button, which starts at
    // 440.
    EXPECT_EQ(f.canvas.HitTest({540 - 250, 960}), f.panel);
    EXPECT_EQ(f.canvas.HitTest({10, 10}), nullptr);
    f.Tap(centre);
    EXPECT_EQ(f.clicks, 1);

    f.overlay->active = true;
    // The overlay was added after the button, so it is drawn later and is hit first.
    EXPECT_EQ(f.canvas.HitTest(centre), f.overlay);
    f.Tap(centre);
    EXPECT_EQ(f.clicks, 1) << "the lock overlay must swallow the click";

    // Not a raycast target: the overlay is only decoration and lets clicks through.
    f.overlay->raycastTarget = false;
    f.Tap(centre);
    EXPECT_EQ(f.clicks, 2);
}

TEST(UiCanvas, ClickNeedsReleaseOverTheSameTargetAndNoDrag) {
    Fixture f;
    const glm::vec2 centre{540, 960};
    // Released outside the button: no click.
    f.canvas.PointerDown(0, centre);
    f.canvas.PointerUp(0, {100, 100});
    EXPECT_EQ(f.clicks, 0);

    // A parent that takes drags (a scroll view) steals the press once the finger travels.
    int begins = 0, drags = 0, ends = 0, ups = 0;
    f.panel->onBeginDrag = [&](const PointerData&) { ++begins; };
    f.panel->onDrag = [&](const PointerData& d) {
        ++drags;
        // The press position stays where the finger went down, however far it has moved since.
        EXPECT_EQ(d.pressPosition, centre);
    };
    f.panel->onEndDrag = [&](const PointerData&) { ++ends; };
    f.button->onPointerUp = [&](const PointerData&) { ++ups; };
    f.canvas.PointerDown(0, centre);
    f.canvas.PointerMove(0, centre + glm::vec2(5, 0));
    EXPECT_EQ(begins, 0) << "below the drag threshold";
    // The move that crosses the threshold begins the drag and is also reported as a drag. Together
    // with the next move that makes one begin and two drags.
    f.canvas.PointerMove(0, centre + glm::vec2(40, 0));
    f.canvas.PointerMove(0, centre + glm::vec2(60, 0));
    // The release is back over the button, yet it must not click, because the panel has taken the
    // press.
    f.canvas.PointerUp(0, centre);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(drags, 2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(ups, 1) << "the button is released when the drag begins, not again";
    EXPECT_EQ(f.clicks, 0);

    // A small wobble stays a click.
    f.canvas.PointerDown(0, centre);
    // About 7 units of travel, still under the threshold.
    f.canvas.PointerMove(0, centre + glm::vec2(6, 4));
    f.canvas.PointerUp(0, centre + glm::vec2(6, 4));
    EXPECT_EQ(f.clicks, 1);
}

TEST(UiCanvas, PanelDestroyedByItsOwnButtonGoesAwaySafely) {
    Fixture f;
    // The handler runs inside PointerUp and destroys the panel together with the button whose
    // handler is still running. No layout or update follows, so the panel must be out of the tree
    // by the time Tap returns.
    f.button->onClick = [&] { f.panel->Destroy(); };
    f.Tap({540, 960});
    EXPECT_EQ(f.canvas.FindByName("panel"), nullptr);
    EXPECT_TRUE(f.canvas.Root().Children().empty());
    EXPECT_EQ(f.canvas.HitTest({540, 960}), nullptr);
    f.Tap({540, 960}); // nothing left to call
}

TEST(UiCanvas, InactiveAndClippedWidgetsAreNotHit) {
    UiCanvas canvas;
    auto& view = canvas.Root().Add<Widget>("view");
    view.transform = RectTransform::At({0, 0}, {0, 0}, {300, 300});
    view.clipChildren = true;
    auto& item = view.Add<Widget>("item");
    item.transform = RectTransform::At({0, 0}, {0, 250}, {100, 100}); // half outside the view
    item.raycastTarget = true;
    canvas.Layout();
    EXPECT_EQ(canvas.HitTest({50, 280}), &item);
    // 320 is within the item's 250 to 350 but below the view's edge at 300.
    EXPECT_EQ(canvas.HitTest({50, 320}), nullptr) << "the part cut off by the view";
    view.active = false;
    // Hiding the view is enough: the item's own active flag is still set.
    EXPECT_EQ(canvas.HitTest({50, 280}), nullptr);
}

TEST(Layouts, RowsColumnsAndGridsPlaceActiveChildren) {
    UiCanvas canvas;
    auto& row = canvas.Root().Add<HorizontalLayout>("row");
    row.transform = RectTransform::At({0, 0}, {0, 0}, {1000, 200});
    row.SetPadding(10);
    row.spacing = 20;
    row.crossAlign = LinearLayout::Align::END;
    // The heights are 50, 100 and 150, so alignment across the row gives each child a different
    // top.
    for (int i = 0; i < 3; ++i) row.Add<Widget>().transform.sizeDelta = {100, 50 + 50.0f * float(i)};
    row.Children()[1]->active = false;

    auto& column = canvas.Root().Add<VerticalLayout>("column");
    column.transform = RectTransform::At({0, 0}, {0, 300}, {400, 0});
    column.fitContent = true;
    column.stretchCross = true;
    column.spacing = 10;
    for (int i = 0; i < 4; ++i) column.Add<Widget>().transform.sizeDelta = {50, 100};

    auto& grid = canvas.Root().Add<GridLayout>("grid");
    grid.transform = RectTransform::At({0, 0}, {0, 1000}, {650, 0});
    grid.cellSize = {200, 150};
    grid.spacing = {10, 10};
    grid.fitContent = true;
    for (int i = 0; i < 7; ++i) grid.Add<Widget>();
    canvas.Layout();

    // The padded bottom edge is at 190, and END rests the children on it: 190 - 50 = 140.
    EXPECT_EQ(row.Children()[0]->WorldRect(), (UiRect{10, 140, 100, 50}));
    // The inactive child takes neither width nor spacing, so x is 10 + 100 + 20 = 130.
    EXPECT_EQ(row.Children()[2]->WorldRect(), (UiRect{130, 40, 100, 150})) << "skips the inactive child";
    // Four children of 100 and three gaps of 10. The last one starts at 300 + 3 * 110 = 630 and is
    // stretched from 50 to the column's 400.
    EXPECT_FLOAT_EQ(column.WorldRect().h, 430);
    EXPECT_EQ(column.Children()[3]->WorldRect(), (UiRect{0, 630, 400, 100}));
    // Three cells and two gaps need 620 of the 650, and a fourth would need 830. Child 4 is
    // therefore in the second row and column, at (210, 1000 + 160), and seven children fill three
    // rows: 3 * 150 + 2 * 10 = 470.
    EXPECT_EQ(grid.ColumnCount(650), 3);
    EXPECT_EQ(grid.Children()[4]->WorldRect(), (UiRect{210, 1160, 200, 150}));
    EXPECT_FLOAT_EQ(grid.WorldRect().h, 470);
}
