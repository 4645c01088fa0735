/*
 * Chooses between two copies of a slot by comparing them as numbers where both parse, and by fixed
 * preferences where they do not.
 */
#include "game/services/SavedGameConflict.h"

#include <charconv>

namespace tolvane {

std::optional<int32_t> SavedGameConflict::ParseInt32(std::span<const uint8_t> bytes) {
    const char* first = reinterpret_cast<const char*>(bytes.data());
    const char* last = first + bytes.size();
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(first, last, value);
    // The whole input must be used: from_chars would read 12 from "12a", but end then stops short
    // of last.
    if (ec != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

bool SavedGameConflict::KeepBase(const std::optional<Bytes>& base, const std::optional<Bytes>& unmerged) {
    if (!base) return false;
    if (!unmerged) return true;
    const auto b = ParseInt32(*base);
    const auto u = ParseInt32(*unmerged);
    if (b && u) return *b >= *u;
    // Both being numbers is settled above, so this is false only when the unmerged copy alone is
    // one.
    return b.has_value() || !u.has_value();
}

} // namespace tolvane
