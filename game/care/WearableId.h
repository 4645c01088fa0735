/*
 * Defines the wearable ids and converts them to and from their names. The ids count up from 0
 * without gaps and kWearableIdNames lists the names in the same order, so an id's number is its
 * index in the array. Both conversions rely on that match, and for the listed ids each one undoes
 * the other.
 */
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tolvane {

// Every wearable of the catalogue; NONE means nothing worn. Stored by member name, so the names
// are part of the saved format.
enum class WearableId : int32_t {
    NONE = 0,
    HELMET_ROMAN = 1,
    HELMET_WIZARD_HAT = 2,
    HELMET_COWBOY = 3,
    HELMET_FIREMAN = 4,
    HELMET_MOHAWK = 5,
    HELMET_RASTA = 6,
    HELMET_VIKING = 7,
    NECK_BOW_TIE_BLACK_WHITE_DOTS = 8,
    NECK_BOW_TIE_RED_WHITE_DOTS = 9,
    NECK_BOW_TIE_BLUE = 10,
    NECK_BOW_TIE_GOLD = 11,
    NECK_BOW_TIE_GREEN = 12,
    NECK_BOW_TIE_PINK = 13,
    PENDANT_GOLD = 14,
    PENDANT_GLASS = 15,
    PENDANT_RUBY = 16,
    PENDANT_EMERALD = 17,
    PENDANT_CRYSTAL = 18,
    PENDANT_HORUS = 19,
    PENDANT_DRAGON = 20,
    PENDANT_FIRE_CRYSTAL = 21,
    NECK_ARMOR_DRAGON = 22,
    NECK_ARMOR_STEEL = 23,
    NECK_ARMOR_GOLD = 24,
    BANDANA_RED = 25,
    BANDANA_PINK = 26,
    BANDANA_SILVER = 27,
    BANDANA_YELLOW = 28,
    TAIL_COLLAR_SPIKED_STEEL = 29,
    TAIL_COLLAR_SPIKED_DARK = 30,
    TAIL_COLLAR_MINI_SPIKES_BLACK_SILVER = 31,
    TAIL_COLLAR_MINI_SPIKES_RED_STEEL = 32,
};

// A new id needs its name at the same position and a larger size here. If the size grows without a
// name, the code still compiles and the last entry is an empty string.
inline constexpr std::array<std::string_view, 33> kWearableIdNames = {
    "NONE",
    "HELMET_ROMAN",
    "HELMET_WIZARD_HAT",
    "HELMET_COWBOY",
    "HELMET_FIREMAN",
    "HELMET_MOHAWK",
    "HELMET_RASTA",
    "HELMET_VIKING",
    "NECK_BOW_TIE_BLACK_WHITE_DOTS",
    "NECK_BOW_TIE_RED_WHITE_DOTS",
    "NECK_BOW_TIE_BLUE",
    "NECK_BOW_TIE_GOLD",
    "NECK_BOW_TIE_GREEN",
    "NECK_BOW_TIE_PINK",
    "PENDANT_GOLD",
    "PENDANT_GLASS",
    "PENDANT_RUBY",
    "PENDANT_EMERALD",
    "PENDANT_CRYSTAL",
    "PENDANT_HORUS",
    "PENDANT_DRAGON",
    "PENDANT_FIRE_CRYSTAL",
    "NECK_ARMOR_DRAGON",
    "NECK_ARMOR_STEEL",
    "NECK_ARMOR_GOLD",
    "BANDANA_RED",
    "BANDANA_PINK",
    "BANDANA_SILVER",
    "BANDANA_YELLOW",
    "TAIL_COLLAR_SPIKED_STEEL",
    "TAIL_COLLAR_SPIKED_DARK",
    "TAIL_COLLAR_MINI_SPIKES_BLACK_SILVER",
    "TAIL_COLLAR_MINI_SPIKES_RED_STEEL",
};

// PENDANT_GOLD is 14 and reads entry 14. A negative id turns into a huge unsigned index, so the
// single comparison catches values on both sides of the table and answers NONE.
constexpr std::string_view WearableIdName(WearableId id) {
    const auto i = static_cast<size_t>(id);
    return i < kWearableIdNames.size() ? kWearableIdNames[i] : std::string_view("NONE");
}

// The match is exact, including case. The text NONE yields the id NONE, while an unknown name
// yields no value, so callers can tell the two apart.
constexpr std::optional<WearableId> ParseWearableId(std::string_view name) {
    for (size_t i = 0; i < kWearableIdNames.size(); ++i)
        if (kWearableIdNames[i] == name) return static_cast<WearableId>(i);
    return std::nullopt;
}

} // namespace tolvane
