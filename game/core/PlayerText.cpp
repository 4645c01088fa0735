/*
 * Trims, shortens and escapes names. Lengths are counted in decoded code points and not in bytes,
 * so a letter such as "ł" counts as one and is never cut in half.
 */
#include "game/core/PlayerText.h"

#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"

namespace tolvane {

namespace {
constexpr std::string_view kSpace = " \t\n\r\f\v";

std::string_view Trim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(kSpace);
    // Blank input gives an empty view; without this return, substr would throw on npos.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}
} // namespace

std::string PlayerText::CleanName(std::string_view typed) {
    std::u32string cps = engine::utf8::Decode(Trim(typed));
    if (cps.size() <= size_t(MAX_NAME_LENGTH)) return engine::utf8::Encode(cps);
    cps.resize(size_t(MAX_NAME_LENGTH));
    return std::string(Trim(engine::utf8::Encode(cps))); // the cut may end in a space
}

std::string PlayerText::ShownName(std::string_view name) {
    std::u32string cps = engine::utf8::Decode(name);
    if (cps.size() <= size_t(MAX_NAME_LENGTH)) return engine::utf8::Encode(cps);
    // Leaves room for the ellipsis: a name of 20 becomes 15 characters plus "…", 16 in all.
    cps.resize(size_t(MAX_NAME_LENGTH) - 1);
    cps += U'\u2026';
    return engine::utf8::Encode(cps);
}

// Shortened before escaping, so the cut cannot split an escape and added characters do not count
// towards the length.
std::string PlayerText::NameInMarkup(std::string_view name) { return engine::RichText::Escape(ShownName(name)); }

} // namespace tolvane
