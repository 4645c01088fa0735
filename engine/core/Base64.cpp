/*
 * Converts bytes to and from Base64 text, four characters for every three bytes, padded with "=".
 * Encode packs three bytes into a 24-bit number and cuts it into four 6-bit indexes. Decode
 * reverses this through Sextet and returns nullopt, not a partial result, for malformed text,
 * which includes spaces and line breaks.
 */
#include "engine/core/Base64.h"

namespace engine {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Value of one alphabet character, or -1.
int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

} // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes reserve 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t n = uint32_t(bytes[i]) << 16 | uint32_t(bytes[i + 1]) << 8 | bytes[i + 2];
        // The shift binds tighter than the mask. "Man" is 0x4D616E, giving 19, 22, 5 and 46, or
        // "TWFu".
        out += kAlphabet[n >> 18 & 63];
        out += kAlphabet[n >> 12 & 63];
        out += kAlphabet[n >> 6 & 63];
        out += kAlphabet[n & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest == 1) {
        // The missing bytes count as zero bits.
        const uint32_t n = uint32_t(bytes[i]) << 16;
        out += kAlphabet[n >> 18 & 63];
        out += kAlphabet[n >> 12 & 63];
        out += "==";
    } else if (rest == 2) {
        const uint32_t n = uint32_t(bytes[i]) << 16 | uint32_t(bytes[i + 1]) << 8;
        out += kAlphabet[n >> 18 & 63];
        out += kAlphabet[n >> 12 & 63];
        out += kAlphabet[n >> 6 & 63];
        out += '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
    // Empty text passes and decodes to an empty vector.
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    if (!text.empty() && text.back() == '=') ++padding;
    if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;

    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const size_t pads = last ? padding : 0;
        uint32_t n = 0;
        for (size_t j = 0; j < 4; ++j) {
            int v = 0;
            if (j < 4 - pads) {
                v = Sextet(text[i + j]);
                if (v < 0) return std::nullopt; // stray character, or "=" before the end
            }
            // Padding shifts in zeros, so the bytes stay in their usual places.
            n = n << 6 | uint32_t(v);
        }
        out.push_back(uint8_t(n >> 16));
        // "TQ==" has two pads and yields the single byte 77.
        if (pads < 2) out.push_back(uint8_t(n >> 8));
        if (pads < 1) out.push_back(uint8_t(n));
    }
    return out;
}

} // namespace engine
