#pragma once
#include <string_view>

namespace tolvane {

// The arena's own sounds, synthesised like the rest: selection, a wrong swap's buzz, blows, the result.
class ArenaSound {
public:
    static constexpr std::string_view SELECT = "arena/select";
    static constexpr std::string_view WRONG = "arena/wrong";
    static constexpr std::string_view SLASH = "arena/slash";
    static constexpr std::string_view HIT = "arena/hit";
    static constexpr std::string_view WON = "arena/won";
    static constexpr std::string_view LOST = "arena/lost";
    static constexpr std::string_view LOCKED = "arena/locked";
    static void Register();
    static void Play(std::string_view clip);
};

} // namespace tolvane
