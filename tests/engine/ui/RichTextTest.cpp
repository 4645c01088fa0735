/*
 * Checks how marked-up text is split into runs of one size and colour, and how UTF-8 text is
 * decoded, encoded and cut. Runs() flattens a parse result into a single string, so a whole list
 * of runs can be compared with one literal. Tags in player text are made harmless in two ways, by
 * a flag to Parse and by Escape, and both are tried. The last test passes one list through several
 * parses and compares it with fresh ones.
 */
#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Each run prints as its size and colour in brackets, then its text, so a new bracket marks a run
// boundary.
std::string Runs(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& r : runs) {
        char head[64];
        // %g prints a whole size without decimals, 40.0 as 40.
        std::snprintf(head, sizeof head, "[%g %08x]", double(r.size), r.color.ToRgba());
        out += head + utf8::Encode(r.text);
    }
    return out;
}
} // namespace

// A tag that is unknown, badly formed or closes nothing stays in the text as typed, while one left
// open applies to the end. Closing a tag returns to the style around it. Six colour digits mean
// full opacity: #00ff00 gives 00ff00ff.
TEST(RichText, ParsesSizeAndColourTagsAndShowsEverythingElseLiterally) {
    const Color white;
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"plain", "[40 ffffffff]plain"},
        {"a<size=60>B</size>c", "[40 ffffffff]a[60 ffffffff]B[40 ffffffff]c"},
        {"<color=#FF000080>red <size=20>small</size></color>!", "[40 ff000080]red [20 ff000080]small[40 ffffffff]!"},
        {"<color=#00ff00>six digits</color>", "[40 00ff00ff]six digits"},
        {"<b>bold?</b>", "[40 ffffffff]<b>bold?</b>"},
        {"<size=abc>x", "[40 ffffffff]<size=abc>x"},
        {"</size>stray", "[40 ffffffff]</size>stray"},
        {"1 < 2 > 0", "[40 ffffffff]1 < 2 > 0"},
        {"<size=50>open", "[50 ffffffff]open"},
        {"<color=#12345>bad", "[40 ffffffff]<color=#12345>bad"},
        {"<noparse><size=9></noparse>", "[40 ffffffff]<size=9>"},
    };
    for (const Case& c : cases) EXPECT_EQ(Runs(RichText::Parse(c.in, 40, white)), c.out) << c.in;
}

TEST(RichText, PlayerTextIsNeverMarkup) {
    const std::string name = "<size=200>Żółw</size><color=#ff0000>";
    // The last argument turns markup off, so the whole name comes back as one run in the base
    // style.
    EXPECT_EQ(Runs(RichText::Parse(name, 40, Color(), true)), "[40 ffffffff]" + name);
    // Embedded into a translated sentence, an escaped name still reads as typed.
    std::string sentence = "<size=50>" + RichText::Escape(name + "</noparse>") + " is tired</size>";
    EXPECT_EQ(RichText::PlainText(sentence), name + "</noparse> is tired");
    // The sentence has size 50 throughout, so a tag in the name that took effect would split it
    // into more runs.
    EXPECT_EQ(RichText::Parse(sentence, 40, Color()).size(), 1u);
}

TEST(Utf8, DecodesEncodesAndEditsPolishAndGermanLetters) {
    const std::string s = "Zażółć ßñ";
    // Nine code points, though the string takes 15 bytes, as six of the letters need two each.
    EXPECT_EQ(utf8::Length(s), 9u);
    EXPECT_EQ(utf8::Encode(utf8::Decode(s)), s);
    std::string t = s;
    // Each call removes a whole code point: first ñ, then ß, two bytes apiece.
    utf8::PopBack(t);
    utf8::PopBack(t);
    EXPECT_EQ(t, "Zażółć ");
    // Z and a take one byte each and ż two, so code point 3 starts at byte 4.
    EXPECT_EQ(utf8::OffsetOf(s, 3), 4u);
    // Broken bytes become replacement characters instead of being lost or read past the end.
    EXPECT_EQ(utf8::Decode("a\xC3"), (std::u32string{U'a', 0xFFFD}));
    // E2 announces a three-byte sequence, but 28 cannot continue it, so decoding resumes at 28,
    // which is '('. The stray A1 then gets its own replacement.
    EXPECT_EQ(utf8::Decode("\xE2\x28\xA1"), (std::u32string{0xFFFD, U'(', 0xFFFD}));
    EXPECT_EQ(utf8::Decode("\xC0\xAF"), (std::u32string{0xFFFD})) << "overlong forms are rejected";
}

// Parsing into a list kept between calls gives what a fresh parse gives, however long the text
// parsed before it was (a label whose text changes every frame reuses one list).
TEST(RichText, ParseIntoAReusedListMatchesAFreshOne) {
    const char* texts[] = {"<size=50>big</size> and <color=#FF0000>red</color> text", "123", "",
                           "<color=#00FF00>4</color>5", "plain words"};
    std::vector<engine::TextRun> reused;
    for (const char* t : texts) {
        // No text here has 99 runs, so a parse that left the count alone would fail below.
        size_t count = 99;
        engine::RichText::Parse(t, 40.0f, engine::Color(1, 1, 1, 1), false, reused, &count);
        const std::vector<engine::TextRun> fresh = engine::RichText::Parse(t, 40.0f, engine::Color(1, 1, 1, 1));
        ASSERT_EQ(count, fresh.size()) << t;
        // The first text has four runs and the second one, so entries from an earlier parse may
        // remain past count. Only the first count entries belong to this text.
        for (size_t i = 0; i < count; ++i) EXPECT_EQ(reused[i], fresh[i]) << t << " run " << i;
    }
}
