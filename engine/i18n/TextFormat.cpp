/*
 * Fills numbered placeholders in one pass over the pattern, and reduces a pattern to the set of
 * numbers it uses. Both scans share ParsePlaceholder and treat doubled braces as literal ones, so
 * a signature names the placeholders that FormatText would look up.
 */
#include "engine/i18n/TextFormat.h"

#include <set>
#include <vector>

namespace engine {

namespace {

// Reads "{digits}" at pattern[i] (which is '{'); returns the index or -1, and the end position.
int ParsePlaceholder(std::string_view pattern, size_t i, size_t& end) {
    size_t j = i + 1;
    long value = 0;
    size_t digits = 0;
    while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9') {
        // Digits past the sixth are counted but not added, which keeps value from overflowing; the
        // check below then rejects the number.
        if (digits < 6) value = value * 10 + (pattern[j] - '0');
        ++digits;
        ++j;
    }
    if (digits == 0 || digits > 6 || j >= pattern.size() || pattern[j] != '}') return -1;
    end = j + 1;
    return int(value);
}

} // namespace

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> list(args);
    std::string out;
    out.reserve(pattern.size() + 16);
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // Doubled braces are tested before placeholders: "{{0}}" becomes "{0}" and takes no
        // argument.
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
        } else if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            i += 2;
        } else if (c == '{') {
            size_t end = 0;
            const int index = ParsePlaceholder(pattern, i, end);
            if (index >= 0 && size_t(index) < list.size()) {
                // The argument goes straight to the output and is not scanned, so braces in it
                // stay as they are.
                out += list[size_t(index)];
                i = end;
            } else {
                // An unknown or malformed placeholder is kept: "{2}" with one argument appears as
                // "{2}".
                out += c;
                ++i;
            }
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

std::string PlaceholderSignature(std::string_view pattern) {
    // The set sorts and merges, so "{1} of {0}, {1}" gives "{0},{1}", and a translation may
    // reorder its placeholders without changing the signature.
    std::set<int> used;
    size_t i = 0;
    while (i < pattern.size()) {
        if ((pattern[i] == '{' || pattern[i] == '}') && i + 1 < pattern.size() && pattern[i + 1] == pattern[i]) {
            i += 2;
            continue;
        }
        size_t end = 0;
        if (pattern[i] == '{') {
            const int index = ParsePlaceholder(pattern, i, end);
            if (index >= 0) {
                used.insert(index);
                i = end;
                continue;
            }
        }
        ++i;
    }
    std::string sig;
    for (int n : used) {
        if (!sig.empty()) sig += ',';
        sig += '{' + std::to_string(n) + '}';
    }
    return sig;
}

} // namespace engine
