/*
 * Converts colours to and from hex text through whole bytes, so a round trip can shift a channel
 * slightly: 0.5 becomes 127.5, rounds to 128, is written "80" and reads back as about 0.502.
 */
#include "game/core/Colors.h"

#include <cmath>

namespace tolvane {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int ChannelByte(float c) {
    if (!(c > 0.0f)) return 0; // also NaN
    if (c > 1.0f) c = 1.0f;
    return int(std::nearbyint(c * 255.0f));
}

} // namespace

std::string Colors::colorToString(const engine::Color& color) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(8);
    const float channels[4] = {color.r, color.g, color.b, color.a};
    for (int i = 0; i < 4; ++i) {
        const int b = ChannelByte(channels[i]);
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

engine::Color Colors::stringToColor(std::string_view text) {
    const engine::Color black(0.0f, 0.0f, 0.0f, 1.0f);
    const size_t n = text.size();
    // Also keeps the index within digits[8]. A leading "#" isn't accepted: "#FF0000" fails on its
    // length, "#FFF" on its first character.
    if (n != 3 && n != 4 && n != 6 && n != 8) return black;
    int digits[8] = {};
    for (size_t i = 0; i < n; ++i) {
        digits[i] = HexDigit(text[i]);
        if (digits[i] < 0) return black;
    }
    // Alpha stays 255 when the text has none.
    int bytes[4] = {0, 0, 0, 255};
    // Multiplying by 17 doubles a digit, so "F80" gives 255, 136, 0.
    const bool shortForm = n <= 4;
    const size_t channels = shortForm ? n : n / 2;
    for (size_t c = 0; c < channels; ++c)
        bytes[c] = shortForm ? digits[c] * 17 : digits[2 * c] * 16 + digits[2 * c + 1];
    return engine::Color(float(bytes[0]) / 255.0f, float(bytes[1]) / 255.0f, float(bytes[2]) / 255.0f,
                         float(bytes[3]) / 255.0f);
}

} // namespace tolvane
