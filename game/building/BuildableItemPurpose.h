#pragma once
#include <cstdint>
#include <string_view>

namespace tolvane {

// What a structure is for: it stands there, it yields a resource, or it opens something.
enum class BuildableItemPurpose : int32_t { DECORATION = 0, PRODUCTION = 1, FUNCTIONAL = 2 };

constexpr std::string_view BuildableItemPurposeName(BuildableItemPurpose p) {
    switch (p) {
    case BuildableItemPurpose::DECORATION: return "DECORATION";
    case BuildableItemPurpose::PRODUCTION: return "PRODUCTION";
    case BuildableItemPurpose::FUNCTIONAL: return "FUNCTIONAL";
    }
    return "";
}

} // namespace tolvane
