/*
 * Converts between UTF-8 bytes and code points. Decode, Length and OffsetOf all step through the
 * text with Next, so they agree on where a code point starts and count a malformed sequence alike.
 * Append is the encoding side, and Encode repeats it for each code point. PopBack works on the
 * bytes directly, from the end.
 */
#include "engine/ui/Utf8.h"

namespace engine::utf8 {

namespace {
// Decodes one code point at s[i], advancing i; returns U+FFFD for malformed input.
char32_t Next(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int extra;
    char32_t cp, min;
    if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
        // The smallest value that needs this many bytes; the test against it at the end rejects
        // overlong forms, such as C0 80 for zero.
        min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
        min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
        min = 0x10000;
    } else {
        ++i;
        return 0xFFFD;
    }
    size_t j = i + 1;
    for (int k = 0; k < extra; ++k, ++j) {
        if (j >= s.size() || (byte(j) & 0xC0) != 0x80) {
            // Stops on the offending byte without consuming it, so it can start the next code
            // point: E2 82 41 gives one U+FFFD, then 'A'.
            i = j;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(j) & 0x3F);
    }
    i = j;
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
    return cp;
}
} // namespace

std::u32string Decode(std::string_view s) {
    std::u32string out;
    // The byte count is an upper bound, since Next consumes at least one byte per code point.
    out.reserve(s.size());
    DecodeAppend(s, out);
    return out;
}

void DecodeAppend(std::string_view s, std::u32string& out) {
    for (size_t i = 0; i < s.size();) out.push_back(Next(s, i));
}

void Append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        out.push_back(char(0xC0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // U+20AC, for example, splits into 2, 02 and 2C and is written as E2 82 AC.
        out.push_back(char(0xE0 | (cp >> 12)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (cp >> 18)));
        out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    }
}

std::string Encode(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) Append(out, c);
    return out;
}

size_t Length(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++n) Next(s, i);
    return n;
}

size_t OffsetOf(std::string_view s, size_t index) {
    size_t i = 0;
    for (size_t n = 0; n < index && i < s.size(); ++n) Next(s, i);
    return i;
}

void PopBack(std::string& s) {
    if (s.empty()) return;
    size_t i = s.size() - 1;
    // Walk back over continuation bytes, at most three.
    for (int k = 0; k < 3 && i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80; ++k) --i;
    s.erase(i);
}

} // namespace engine::utf8
