/*
 * Fixes the text forms in which values are saved: Base64, decimal longs, positions, position lists
 * and colours. Expected texts are built here by hand or written out, not just taken from a round
 * trip, so a change of format that would make existing saves unreadable fails even if writer and
 * reader still agree. The other half is what damaged text reads as, which differs between the
 * types.
 */
#include "engine/core/Base64.h"
#include "game/core/Colors.h"
#include "game/core/StoreEncodings.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

using tolvane::Colors;
using tolvane::StoreEncodings;

namespace {

// Wraps arbitrary bytes, for texts that are valid Base64 but carry a malformed record.
std::string B64(std::initializer_list<uint8_t> bytes) {
    std::vector<uint8_t> v(bytes);
    return engine::Base64::Encode(v);
}

// Kind byte followed by little-endian floats.
std::string Encoded(uint8_t kind, std::initializer_list<float> floats) {
    std::vector<uint8_t> v{kind};
    for (float f : floats) {
        uint32_t b = std::bit_cast<uint32_t>(f);
        // Shifting puts the low byte first on any machine. 1.0f has the bits 0x3F800000 and so
        // becomes 00 00 80 3F.
        for (int i = 0; i < 4; ++i) v.push_back(uint8_t(b >> (8 * i)));
    }
    return engine::Base64::Encode(v);
}

} // namespace

TEST(Base64, KnownVectorsAndStrictness) {
    // RFC 4648 test vectors.
    const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                           {"f", "Zg=="},
                                                           {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},
                                                           {"foob", "Zm9vYg=="},
                                                           {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"}};
    for (auto [plain, text] : vectors) {
        std::vector<uint8_t> bytes(plain, plain + std::strlen(plain));
        EXPECT_EQ(engine::Base64::Encode(bytes), text);
        auto back = engine::Base64::Decode(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(*back, bytes) << text;
    }
    // The six-bit groups of these two bytes are 62, 63 and 60, so this covers "+" and "/", which
    // the vectors above do not contain.
    EXPECT_EQ(engine::Base64::Encode(std::vector<uint8_t>{0xFB, 0xFF}), "+/8=");
    // Decoding is strict: missing or misplaced padding, data after the padding, white space and
    // the URL-safe characters "-" and "_" are all refused.
    for (const char* bad : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9v\n", "Zm-v", "Zm_v", "Z=g=", " Zg=="})
        EXPECT_FALSE(engine::Base64::Decode(bad)) << bad;
}

TEST(StoreEncodings, LongRoundTripAndBadText) {
    // Besides ordinary values this takes both ends of the range. The minimum has no positive
    // counterpart, so a parser that reads the digits first and negates afterwards would overflow
    // on it.
    for (int64_t v : {int64_t(0), int64_t(1), int64_t(-1), int64_t(1'700'000'000'123), int64_t(-86'400'000),
                      std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()}) {
        const std::string text = StoreEncodings::LongToText(v);
        EXPECT_EQ(StoreEncodings::TextToLong(text), v) << text;
    }
    EXPECT_EQ(StoreEncodings::LongToText(-5), "-5");
    EXPECT_EQ(StoreEncodings::LongToText(1234567890123), "1234567890123");
    // The whole text has to be one decimal integer. The two long numbers lie one step beyond
    // either end of the 64-bit range and must be refused, not wrapped or clamped.
    for (const char* bad :
         {"", "abc", "12a", " 12", "12 ", "1,000", "1.5", "-", "9223372036854775808", "-9223372036854775809", "0x10"})
        EXPECT_FALSE(StoreEncodings::TextToLong(bad)) << bad;
}

TEST(StoreEncodings, PositionFormAndShapes) {
    const glm::vec3 def(7, 8, 9);
    const std::string text = StoreEncodings::PositionToText({1, 2, 3});
    EXPECT_EQ(text, Encoded(0, {1, 2, 3}));
    // One kind byte and three floats of 4 bytes make 13 bytes. Base64 turns each started group of
    // 3 into 4 characters: 5 groups, 20 characters.
    EXPECT_EQ(text.size(), 20u); // 13 bytes
    EXPECT_EQ(StoreEncodings::TextToPosition(text, def), glm::vec3(1, 2, 3));

    // The second number is smaller than the smallest normal float, and must not be flushed to zero
    // on the way.
    const glm::vec3 odd(-0.0f, 1e-38f, 508.125f);
    EXPECT_EQ(StoreEncodings::TextToPosition(StoreEncodings::PositionToText(odd), def), odd);

    struct Case {
        std::string text;
        glm::vec3 expected;
        const char* what;
    };
    // Two failures are kept apart. Text that is not Base64 gives the caller's default, while text
    // that decodes to the wrong kind or shape gives the zero vector. The default 7, 8, 9 differs
    // from zero, so the cases can tell which rule applied.
    const Case cases[] = {
        {Encoded(5, {1, 2, 3}), glm::vec3(0), "position-list kind byte"},
        {Encoded(0, {1, 2}), glm::vec3(0), "two floats only"},
        {Encoded(0, {1, 2, 3, 4}), glm::vec3(1, 2, 3), "extra floats are ignored"},
        {B64({0, 1, 2}), glm::vec3(0), "length not 1 + 4k"},
        {"", glm::vec3(0), "empty text decodes to no bytes"},
        {"not base64!", def, "not Base64"},
        {"AAAA", glm::vec3(0), "three zero bytes"},
    };
    for (const Case& c : cases) EXPECT_EQ(StoreEncodings::TextToPosition(c.text, def), c.expected) << c.what;
}

TEST(StoreEncodings, PositionListFormAndShapes) {
    const std::vector<glm::vec3> two{{1, 2, 3}, {-4.5f, 0.1f, 526}};
    const std::string text = StoreEncodings::PositionsToText(two);
    // The kind byte and two positions of 12 bytes each: 1 + 24 = 25.
    EXPECT_EQ(engine::Base64::Decode(text)->size(), 25u);
    EXPECT_EQ(text, Encoded(5, {1, 2, 3, -4.5f, 0.1f, 526}));
    EXPECT_EQ(StoreEncodings::TextToPositions(text), two);

    // A list is stricter than a single position: 4 floats are not a whole number of positions, so
    // the entire list reads as empty instead of dropping the extra one.
    for (const std::string& bad :
         {Encoded(0, {1, 2, 3}), Encoded(5, {1, 2, 3, 4}), std::string("%%%%"), std::string(""), B64({5})})
        EXPECT_TRUE(StoreEncodings::TextToPositions(bad).empty()) << bad;
}

TEST(Colors, ToTextAndBack) {
    EXPECT_EQ(Colors::colorToString({1, 0, 0, 1}), "FF0000FF");
    EXPECT_EQ(Colors::colorToString({0, 0, 0, 0}), "00000000");
    // 0.5 * 255 = 127.5 rounds up to 128, hex 80, and 0.2 * 255 = 51 is hex 33.
    EXPECT_EQ(Colors::colorToString({0.5f, 0.2f, 1, 1}), "8033FFFF");
    // Too large a channel becomes FF, while a negative one and NaN both become 00.
    EXPECT_EQ(Colors::colorToString({2, -1, std::nanf(""), 1}), "FF0000FF"); // out of range clamps
    EXPECT_EQ(Colors::colorToString({10 / 255.0f, 171 / 255.0f, 205 / 255.0f, 239 / 255.0f}), "0AABCDEF");

    struct Parse {
        const char* text;
        engine::Color expected;
    };
    // Texts of 3, 4, 6 or 8 hex digits parse, in either case. Short forms double each digit, so
    // the 8 of "F008" is 88, or 136, and a missing alpha means opaque. Whatever fails to parse
    // gives opaque black.
    const Parse parses[] = {
        {"FF0000FF", {1, 0, 0, 1}},
        {"ff000080", {1, 0, 0, 128 / 255.0f}},
        {"00FF00", {0, 1, 0, 1}},
        {"F00", {1, 0, 0, 1}},
        {"F008", {1, 0, 0, 136 / 255.0f}},
        {"zz", {0, 0, 0, 1}},
        {"#FF0000FF", {0, 0, 0, 1}}, // a second "#" does not parse
        {"FF0000F", {0, 0, 0, 1}},
        {"", {0, 0, 0, 1}},
        {"red", {0, 0, 0, 1}},
        {"GG0000FF", {0, 0, 0, 1}},
    };
    for (const Parse& p : parses) EXPECT_EQ(Colors::stringToColor(p.text), p.expected) << p.text;

    // Any byte divided by 255 must round back to the same byte, or saved colours would drift with
    // each load and save.
    for (const char* text : {"00000000", "0AABCDEF", "FFFFFFFF", "12345678"})
        EXPECT_EQ(Colors::colorToString(Colors::stringToColor(text)), text);
}
