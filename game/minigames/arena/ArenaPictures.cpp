/*
 * Looks up a gem's picture and sound by tile type, in two fixed tables indexed by the enum's
 * number; both must follow the enum's order.
 */
#include "game/minigames/arena/ArenaPictures.h"

#include <array>

namespace tolvane {

std::string_view ArenaPictures::Gem(TileTypes type) {
    static constexpr std::array<std::string_view, 7> names = {"",         "gem-red",    "gem-violet", "gem-green",
                                                              "gem-blue", "gem-purple", "gem-gold"};
    const auto i = static_cast<size_t>(type);
    // Number 3 gives gem-green, while 7 lies past the table and gives an empty name instead of a
    // read outside it.
    return i < names.size() ? names[i] : std::string_view{};
}

std::string_view ArenaPictures::GemSound(TileTypes type) {
    static constexpr std::array<std::string_view, 7> sounds = {"",
                                                               "elements/ice",
                                                               "elements/fire",
                                                               "elements/air",
                                                               "elements/electricity",
                                                               "elements/poison",
                                                               "elements/water"};
    const auto i = static_cast<size_t>(type);
    // The view points at a string literal, so a caller may keep it.
    return i < sounds.size() ? sounds[i] : std::string_view{};
}

} // namespace tolvane
