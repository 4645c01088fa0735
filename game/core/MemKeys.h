#pragma once
#include <string_view>

namespace tolvane {

// The shared key catalogue: the store keys of the dragon record and the app-level anchors.
// The texts are the saved format; never rename one.
class MemKeys {
public:
    // Reserved: no code reads or writes them, but old installations may hold them.
    static constexpr std::string_view SETTINGS_MUSIC_LEVEL = "key_settings_music_level";
    static constexpr std::string_view SETTINGS_SOUNDS_LEVEL = "key_settings_sounds_level";

    static constexpr std::string_view DRAGON_NAME = "key_dragon_name";
    static constexpr std::string_view DRAGON_PARAM_HUNGER = "key_dragon_attr_hunger";
    static constexpr std::string_view DRAGON_PARAM_HAPPINESS = "key_dragon_attr_happiness";
    static constexpr std::string_view DRAGON_PARAM_ENERGY = "key_dragon_attr_energy";
    static constexpr std::string_view DRAGON_PARAM_HEALTH = "key_dragon_attr_health";
    static constexpr std::string_view DRAGON_BIRTH_DATE = "key_dragon_birth_date";
    static constexpr std::string_view DRAGON_POSITION = "key_dragon_position";
    static constexpr std::string_view DRAGON_STADIUM = "key_dragon_stadium";
    static constexpr std::string_view DRAGON_EVOLUTION_PROGRESS = "key_dragon_evolution_progress";
    static constexpr std::string_view DRAGON_GENERATION = "key_dragon_generation";
    static constexpr std::string_view IS_DRAGON_SLEEPING = "key_dragon_is_sleeping";
    static constexpr std::string_view GAME_LAST_RUN_TIME = "key_last_game_run_time";
    static constexpr std::string_view GAME_POOPS_POSITIONS = "key_game_poops_positions";
};

} // namespace tolvane
