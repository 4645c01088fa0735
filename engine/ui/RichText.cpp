/*
 * Splits marked-up text into runs of one size and colour. Parse collects bytes in pending and
 * keeps a stack of styles; a recognised tag first flushes the bytes under the style they were read
 * in, then pushes or pops. Anything not recognised as a tag stays in the text as written.
 * PlainText reuses the parser and drops the styling, while Escape prepares text so that the parser
 * gives it back unchanged.
 */
#include "engine/ui/RichText.h"

#include "engine/ui/Utf8.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace engine {

namespace {
struct Style {
    float size;
    Color color;
    // Records which tag opened the entry, so a closing tag can be matched to it. No closing tag
    // matches ROOT, so the stack never becomes empty.
    enum Kind { ROOT, SIZE, COLOR } kind;
};

std::optional<float> ParseSize(std::string_view v) {
    float out = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    // The whole value must be a number, so 12px is refused. The negated comparison also rejects
    // NaN, which a plain out <= 0 would let through.
    if (ec != std::errc() || p != v.data() + v.size() || !(out > 0) || out > 1000) return std::nullopt;
    return out;
}

std::string_view StripQuotes(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

std::optional<Color> RichText::ParseHexColor(std::string_view hex) {
    if (hex.empty() || hex[0] != '#') return std::nullopt;
    hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    uint32_t v = 0;
    for (char c : hex) {
        int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        v = v * 16 + uint32_t(d);
    }
    // Six digits mean opaque: #FF8000 becomes 0xFF8000FF.
    if (hex.size() == 6) v = (v << 8) | 0xFFu;
    return Color::FromRgba(v);
}

std::vector<TextRun> RichText::Parse(std::string_view text, float baseSize, Color baseColor, bool literal) {
    std::vector<TextRun> runs;
    size_t count = 0;
    Parse(text, baseSize, baseColor, literal, runs, &count);
    runs.resize(count);
    return runs;
}

// Overwrites the runs already in the vector to reuse their storage and never shrinks it. Entries
// from *count onwards may be left from an earlier call and must not be read.
void RichText::Parse(std::string_view text, float baseSize, Color baseColor, bool literal, std::vector<TextRun>& runs,
                     size_t* count) {
    size_t used = 0;
    // Kept between calls to save allocations, one per thread; both are reset below before use.
    static thread_local std::vector<Style> stack;
    static thread_local std::string pending;
    stack.assign(1, Style{baseSize, baseColor, Style::ROOT});
    pending.clear();
    auto flush = [&] {
        if (pending.empty()) return;
        const Style& s = stack.back();
        // Neighbouring runs of equal style are joined, for example when a tag sets the colour
        // already in use.
        if (used > 0 && runs[used - 1].size == s.size && runs[used - 1].color == s.color) {
            utf8::DecodeAppend(pending, runs[used - 1].text);
        } else {
            if (used == runs.size()) runs.emplace_back();
            TextRun& run = runs[used++];
            run.text.clear();
            utf8::DecodeAppend(pending, run.text);
            run.size = s.size;
            run.color = s.color;
        }
        pending.clear();
    };
    if (literal) {
        pending.assign(text);
        flush();
        *count = used;
        return;
    }
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                bool understood = false;
                // Starts as a copy of the current style, so a colour inside a size tag keeps that
                // size.
                Style next = stack.back();
                if (tag.starts_with("size=")) {
                    if (auto v = ParseSize(StripQuotes(tag.substr(5)))) {
                        next.size = *v;
                        next.kind = Style::SIZE;
                        understood = true;
                    }
                } else if (tag.starts_with("color=")) {
                    if (auto c = RichText::ParseHexColor(StripQuotes(tag.substr(6)))) {
                        next.color = *c;
                        next.kind = Style::COLOR;
                        understood = true;
                    }
                } else if (tag == "noparse") {
                    constexpr std::string_view kEnd = "</noparse>";
                    size_t end = text.find(kEnd, close + 1);
                    // Without an end tag the rest of the text is taken as it is; the min below
                    // then keeps i from passing the end.
                    if (end == std::string_view::npos) end = text.size();
                    pending.append(text.substr(close + 1, end - close - 1));
                    i = std::min(text.size(), end + kEnd.size());
                    continue;
                } else if (tag == "/size" || tag == "/color") {
                    Style::Kind kind = tag == "/size" ? Style::SIZE : Style::COLOR;
                    // Only the innermost open tag can be closed. A size end tag while a colour is
                    // still open falls through and shows as text.
                    if (stack.back().kind == kind) {
                        // Flush before popping, because it reads the style from the top of the
                        // stack.
                        flush();
                        stack.pop_back();
                        i = close + 1;
                        continue;
                    }
                }
                if (understood) {
                    flush();
                    stack.push_back(next);
                    i = close + 1;
                    continue;
                }
            }
        }
        // Moves on by one byte only, so a real tag after a stray bracket is still found.
        // Multi-byte characters stay whole, as tags are recognised by ASCII brackets, which never
        // occur inside one.
        pending.push_back(text[i]);
        ++i;
    }
    flush();
    *count = used;
}

std::string RichText::PlainText(std::string_view text) {
    std::string out;
    // The size and colour given here have no effect on the text returned.
    for (const TextRun& r : Parse(text, 1.0f, Color())) out += utf8::Encode(r.text);
    return out;
}

// Each opening bracket gets its own noparse block. One block around the whole text would end early
// if the text contained the closing tag.
std::string RichText::Escape(std::string_view playerText) {
    std::string out;
    for (char c : playerText) {
        if (c == '<')
            out += "<noparse><</noparse>";
        else
            out.push_back(c);
    }
    return out;
}

} // namespace engine
