/*
 * Drives text layout and the widgets through the calls the canvas gets in use: pointer events,
 * typed text, keys and Update. Update(0) lays out new or changed widgets without letting time
 * pass, so it comes before a test reads rectangles or taps. Updates with a real step run
 * animations, gliding and springing back. Tap and Swipe supply the gestures, and handlers that
 * write to local variables record what the widgets report.
 */
#include "engine/render/Batch2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/VerticalLayout.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {
void Tap(UiCanvas& c, glm::vec2 p) {
    c.PointerDown(0, p);
    c.PointerUp(0, p);
}
// Drags in steps, running frames in between as a finger would.
void Swipe(UiCanvas& c, glm::vec2 from, glm::vec2 to, int steps = 10, float dt = 1.0f / 60.0f) {
    c.PointerDown(0, from);
    for (int i = 1; i <= steps; ++i) {
        // Positions are worked out from the start rather than added up, so the last step lands
        // exactly on the target.
        c.PointerMove(0, from + (to - from) * (float(i) / float(steps)));
        // Time passes between the moves, which gives the swipe a speed that a scroll view can
        // carry on with after release.
        c.Update(dt);
    }
    c.PointerUp(0, to);
}
} // namespace

TEST(Text, EveryLetterOfTheFourLanguagesHasAGlyphAndIsRasterisedAtScreenSize) {
    TextRenderer* tr = TextRenderer::Shared();
    ASSERT_NE(tr, nullptr) << "the game's font is missing";
    for (char32_t cp : std::u32string(U"äöüÄÖÜßñÑ¿¡áéíóúąćęłńóśźżĄĆĘŁŃÓŚŹŻ"))
        EXPECT_TRUE(tr->GetFont().HasGlyph(cp)) << "U+" << std::hex << uint32_t(cp);
    TextStyle st;
    st.size = 40;
    // Twice the screen scale gives glyphs twice as many pixels, not a stretched bitmap.
    TextLayout small = tr->Layout("Łąka", st, {0, 0}, 1.0f);
    TextLayout large = tr->Layout("Łąka", st, {0, 0}, 2.0f);
    ASSERT_EQ(small.glyphs.size(), 4u);
    float hSmall = small.glyphs[0].y1 - small.glyphs[0].y0, hLarge = large.glyphs[0].y1 - large.glyphs[0].y0;
    // The ratio is only close to 2, which leaves room for glyph boxes rounded to whole pixels.
    EXPECT_NEAR(hLarge / hSmall, 2.0f, 0.15f);
    for (const auto& g : large.glyphs) EXPECT_EQ(g.x0, std::floor(g.x0)) << "glyphs sit on whole pixels";
}

TEST(Text, WrapsAtSpacesAlignsAndBreaksLongWords) {
    TextRenderer* tr = TextRenderer::Shared();
    ASSERT_NE(tr, nullptr);
    TextStyle st;
    st.size = 40;
    st.align = TextAlign::LEFT;
    st.valign = TextVAlign::TOP;
    float one = tr->Measure("Drache", st, 1).x;
    // At 2.2 words wide, two words and a space fit on a line and the third wraps, which makes two
    // lines.
    TextLayout l = tr->Layout("Drache Drache Drache", st, {one * 2.2f, 0}, 1);
    EXPECT_EQ(l.lines, 2);
    TextLayout broken = tr->Layout("Schmetterlingsflügel", st, {one, 0}, 1);
    EXPECT_GE(broken.lines, 2) << "a word wider than the box is broken";
    for (const auto& g : broken.glyphs) EXPECT_LE(g.x1, one + 2);
    st.align = TextAlign::RIGHT;
    TextLayout right = tr->Layout("ab", st, {500, 0}, 1);
    // The last caret is the end of the text, which right alignment puts at the edge of the
    // 500-wide box.
    EXPECT_NEAR(right.carets.back().x, 500, 1.0);
    // Markup changes the size of part of a line; a literal label shows the tags instead.
    TextLayout rich = tr->Layout("a<size=80>b</size>", st, {0, 0}, 1);
    st.literal = true;
    TextLayout lit = tr->Layout("a<size=80>b</size>", st, {0, 0}, 1);
    EXPECT_EQ(rich.glyphs.size(), 2u);
    // With the tags shown, each character gets a glyph: a, nine for the opening tag, b and seven
    // for the closing tag make 18.
    EXPECT_EQ(lit.glyphs.size(), 18u);
    // Shrinking to fit: a long caption in a small box ends up smaller but not below the minimum.
    TextStyle fit;
    fit.size = 60;
    fit.minSize = 20;
    // With wrapping off, the caption can fit the width only by shrinking.
    fit.wrap = false;
    TextLayout shrunk = tr->Layout("Unglaublich lange Beschriftung", fit, {300, 80}, 1);
    EXPECT_LT(shrunk.usedSize, 60);
    EXPECT_GE(shrunk.usedSize, 20);
}

TEST(Widgets, ButtonPressFeedbackInteractableAndLabelLookup) {
    UiCanvas canvas;
    auto& b = canvas.Root().Add<Button>("play", "Spielen");
    // Lays out the button, whose rectangle is read below.
    canvas.Update(0);
    int clicks = 0;
    b.onClick = [&] { ++clicks; };
    glm::vec2 c = b.WorldRect().Center();
    canvas.PointerDown(0, c);
    // Ten frames, a sixth of a second, give the press animation time to show while the finger is
    // still down.
    for (int i = 0; i < 10; ++i) canvas.Update(1.0f / 60);
    EXPECT_LT(b.visualScale, 0.95f);
    EXPECT_NE(b.tint, b.normalTint);
    canvas.PointerUp(0, c);
    // Half a second after release the scale must be back at 1.
    for (int i = 0; i < 30; ++i) canvas.Update(1.0f / 60);
    EXPECT_FLOAT_EQ(b.visualScale, 1.0f);
    EXPECT_EQ(clicks, 1);
    // A button that is not interactable ignores the tap but is still found by label and by name.
    b.interactable = false;
    Tap(canvas, c);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(canvas.FindByLabel("Spielen"), &b);
    EXPECT_EQ(canvas.FindByName("play"), &b);

    // Drawing a frame produces geometry for the card and the caption's glyphs.
    Batch2D batch;
    batch.Begin(canvas.Size().x, canvas.Size().y);
    UiPainter painter(batch, canvas.Scale(), TextRenderer::Shared());
    canvas.Draw(painter);
    bool glyphs = false;
    // One command that uses the atlas texture is enough to show that the caption was drawn.
    for (const auto& cmd : batch.Commands()) glyphs |= cmd.texture == TextRenderer::Shared()->Atlas().Texture();
    EXPECT_TRUE(glyphs);
}

TEST(Widgets, SliderAndToggleFollowThePointer) {
    UiCanvas canvas;
    auto& s = canvas.Root().Add<Slider>("volume");
    s.transform = RectTransform::At({0, 0}, {100, 100}, {880, 80});
    s.minValue = 0;
    s.maxValue = 10;
    s.wholeNumbers = true;
    std::vector<float> seen;
    s.onValueChanged = [&](float v) { seen.push_back(v); };
    auto& t = canvas.Root().Add<Toggle>("sound", true);
    t.transform = RectTransform::At({0, 0}, {100, 400}, {150, 84});
    bool toggled = true;
    t.onValueChanged = [&](bool on) { toggled = on; };
    canvas.Update(0);
    // Pressing at the far left picks the minimum; dragging right to the end the maximum.
    Swipe(canvas, {140, 140}, {1200, 140});
    ASSERT_FALSE(seen.empty());
    // The swipe ends at x 1200, past the slider's right end at 980, so the value stops at the
    // maximum.
    EXPECT_EQ(seen.back(), 10.0f);
    EXPECT_FLOAT_EQ(s.Normalized(), 1.0f);
    // x is 540, the middle of a slider that runs from 100 to 980, which gives 5 on a scale of 0 to
    // 10. The press alone sets the value, without a drag.
    canvas.PointerDown(0, {100 + 40 + 400, 140});
    canvas.PointerUp(0, {100 + 40 + 400, 140});
    EXPECT_EQ(s.Value(), 5.0f);
    Tap(canvas, t.WorldRect().Center());
    // The toggle starts switched on, so one tap turns it off, and the handler and IsOn() must
    // agree.
    EXPECT_FALSE(toggled);
    EXPECT_FALSE(t.IsOn());
}

TEST(Widgets, ScrollViewDragsGlidesSpringsBackAndReturnsToStart) {
    UiCanvas canvas;
    auto& view = canvas.Root().Add<ScrollView>("list");
    view.transform = RectTransform::At({0, 0}, {0, 0}, {600, 1000});
    auto& column = view.MakeContent<VerticalLayout>("items");
    column.transform.sizeDelta = {600, 0};
    // The column starts with height 0 and grows to its content: 20 items of 200 make 4000. With
    // 1000 visible, 3000 is left to scroll.
    column.fitContent = true;
    int clicked = -1;
    for (int i = 0; i < 20; ++i) {
        auto& b = column.Add<Button>("item" + std::to_string(i), "Item " + std::to_string(i));
        b.transform.sizeDelta = {600, 200};
        // i is copied, so each button keeps its own number, while clicked is shared by all of
        // them.
        b.onClick = [&clicked, i] { clicked = i; };
    }
    canvas.Update(0);
    EXPECT_FLOAT_EQ(view.MaxOffset().y, 3000);
    // A fling upwards moves the list and keeps it moving after release.
    Swipe(canvas, {300, 900}, {300, 300}, 6);
    float afterRelease = view.Offset().y;
    EXPECT_NEAR(afterRelease, 600, 20);
    EXPECT_EQ(clicked, -1) << "a drag is not a click on the item under the finger";
    for (int i = 0; i < 30; ++i) canvas.Update(1.0f / 60);
    // Half a second of gliding must add more than 100.
    EXPECT_GT(view.Offset().y, afterRelease + 100);
    // Ten seconds are enough for the glide to stop, and it must not end past the last item.
    for (int i = 0; i < 600; ++i) canvas.Update(1.0f / 60);
    EXPECT_FLOAT_EQ(view.Velocity().y, 0);
    EXPECT_LE(view.Offset().y, 3000);
    // Items scrolled into view are hit where they are drawn.
    float off = view.Offset().y;
    Tap(canvas, {300, 100});
    // The tap is at 100 in the view, so at off + 100 in the list. With an offset of 1000 that is
    // 1100 / 200, item 5.
    EXPECT_EQ(clicked, int((off + 100) / 200));
    // Pulled past the top it springs back to 0.
    view.ScrollToStart();
    canvas.Update(0);
    // At the start there is nothing above to show, so pulling down by 400 makes the offset
    // negative until the finger lets go.
    Swipe(canvas, {300, 100}, {300, 500}, 5);
    EXPECT_LT(view.Offset().y, 0);
    for (int i = 0; i < 120; ++i) canvas.Update(1.0f / 60);
    // Two seconds bring it back to exactly 0, not just near it.
    EXPECT_FLOAT_EQ(view.Offset().y, 0);
    EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 0);
}

TEST(Widgets, InputFieldTypesUtf8KeepsTheLimitAndShowsNamesLiterally) {
    UiCanvas canvas;
    bool wanted = false;
    // Called with true when the field takes the focus and with false when editing ends.
    canvas.onTextInputWanted = [&](bool w) { wanted = w; };
    auto& field = canvas.Root().Add<InputField>("name", "Name");
    // The limit counts code points, not bytes, so an accented letter uses one place.
    field.maxLength = 8;
    std::string ended;
    field.onEndEdit = [&](const std::string& s) { ended = s; };
    canvas.Update(0);
    // Nothing has the focus yet, so the text is dropped rather than kept for later.
    canvas.TextInput("ignored");
    EXPECT_EQ(field.Text(), "") << "typing needs focus";
    Tap(canvas, field.WorldRect().Center());
    EXPECT_TRUE(wanted);
    canvas.TextInput("Żółw");
    // Control characters, the line break included, are left out of the text.
    canvas.TextInput("\x01\n");
    EXPECT_EQ(field.Text(), "Żółw");
    // The caret is at the end, so this removes the w. Home then moves it to the front, and the
    // next text goes in before Żół.
    canvas.KeyPress(Widget::KEY_BACKSPACE);
    canvas.KeyPress(Widget::KEY_HOME);
    canvas.TextInput("<b>ä");
    EXPECT_EQ(field.Text(), "<b>äŻół");
    // Seven of the eight places are taken, so only the x gets in and the rest is dropped.
    canvas.TextInput("xyz");
    EXPECT_EQ(field.Text(), "<b>äxŻół") << "capped at 8 code points";
    EXPECT_EQ(field.TextLabel().VisibleLabel(), "<b>äxŻół") << "never read as markup";
    // The caret is after the x and counts code points: the ä before it takes two bytes but counts
    // once.
    EXPECT_EQ(field.Caret(), 5u);
    canvas.KeyPress(Widget::KEY_ENTER);
    EXPECT_FALSE(wanted);
    EXPECT_EQ(ended, "<b>äxŻół");
    // A tap elsewhere also ends editing.
    Tap(canvas, field.WorldRect().Center());
    // Tapping a spot away from the field takes the focus from it.
    Tap(canvas, {5, 5});
    EXPECT_EQ(canvas.Focused(), nullptr);
}

TEST(Widgets, DropdownOpensOverEverythingSelectsAndClosesOnOutsideTap) {
    UiCanvas canvas;
    auto& d = canvas.Root().Add<Dropdown>("language");
    d.options = {{"English"}, {"Deutsch"}, {"Español"}, {"Polski"}};
    // The options are set directly, so the shown value has to be refreshed by hand.
    d.RefreshShownValue();
    auto& below = canvas.Root().Add<Button>("below", "Below");
    below.transform.anchoredPosition = {0, 200};
    int belowClicks = 0, chosen = -1;
    below.onClick = [&] { ++belowClicks; };
    d.onValueChanged = [&](int v) { chosen = v; };
    canvas.Update(0);
    Tap(canvas, d.WorldRect().Center());
    // Lays out the list that the tap opened, so that its entries can be found and tapped.
    canvas.Update(0);
    ASSERT_TRUE(d.IsOpen());
    Widget* polski = canvas.FindByLabel("Polski");
    ASSERT_NE(polski, nullptr);
    Tap(canvas, polski->WorldRect().Center());
    canvas.Update(0);
    // The index counts from 0, so the fourth option is 3.
    EXPECT_EQ(chosen, 3);
    EXPECT_FALSE(d.IsOpen());
    EXPECT_EQ(d.VisibleLabel(), "Polski");
    // Open again and tap outside: closes without choosing and without pressing what lies beneath.
    Tap(canvas, d.WorldRect().Center());
    canvas.Update(0);
    Tap(canvas, below.WorldRect().Center() + glm::vec2(0, 400));
    canvas.Update(0);
    EXPECT_FALSE(d.IsOpen());
    EXPECT_EQ(chosen, 3);
    EXPECT_EQ(belowClicks, 0);
    // A dropdown destroyed while open takes its list with it.
    Tap(canvas, d.WorldRect().Center());
    canvas.Update(0);
    // The open list and its blocker must go too, although the dropdown is destroyed without being
    // closed first.
    d.Destroy();
    canvas.Update(0);
    EXPECT_EQ(canvas.FindByName("language-blocker"), nullptr);
}

TEST(Widgets, AnOpenDropdownClosesWhenItsPanelIsHidden) {
    UiCanvas canvas;
    auto& panel = canvas.Root().Add<Widget>("panel");
    panel.transform = RectTransform::Stretch();
    auto& d = panel.Add<Dropdown>("choice");
    d.options = {{"One"}, {"Two"}};
    d.RefreshShownValue();
    canvas.Update(0);
    d.Open();
    canvas.Update(0);
    ASSERT_NE(canvas.FindByLabel("Two"), nullptr);
    // Only the panel is hidden. The dropdown's own flag stays set, so it has to close because of
    // its parent.
    panel.active = false;
    canvas.Update(0);
    // Closing and removing the blocker must be finished within two updates.
    canvas.Update(0);
    EXPECT_FALSE(d.IsOpen());
    EXPECT_EQ(canvas.FindByName("choice-blocker"), nullptr);
}
