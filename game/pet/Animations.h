#pragma once
#include <array>
#include <string_view>

namespace tolvane {

// The names of the dragon's animation parameters and states: the one contract between the code
// that drives the dragon and its animator controller (assets/anim/dragon.json). Every scene and
// mini-game spells them from here.
class Animations {
public:
    // Triggers (several have a flag of the same name).
    static constexpr std::string_view eatHash = "Eat";
    static constexpr std::string_view sleepHash = "Sleep";
    static constexpr std::string_view initialSleepHash = "InitialSleep";
    static constexpr std::string_view wakeUpHash = "WakeUp";
    static constexpr std::string_view flyHash = "Fly";
    static constexpr std::string_view landHash = "Land";
    static constexpr std::string_view nagateHash = "Negation";
    static constexpr std::string_view walkHash = "Walk";
    static constexpr std::array<std::string_view, 3> idleHash{"Idle2", "Idle3", "Idle4"};
    static constexpr std::string_view EATING_START = "StartEating";
    static constexpr std::string_view NEGATION = "Negation";
    static constexpr std::string_view HAPPY6_ANGRY = "Happy6";
    static constexpr std::string_view TO_CAULDRON = "toCauldron";
    static constexpr std::string_view TO_FOOD = "toFood";
    // The eleven tap reactions.
    static constexpr std::array<std::string_view, 11> happyHash{
        "Happy1", "Happy2", "Happy3", "Happy4", "Happy5", "Happy6", "Happy7", "Happy8", "Happy9", "Happy10", "Happy11"};

    // Flags.
    static constexpr std::string_view EATING = "Eating";
    static constexpr std::string_view WALK = "Walk";
    static constexpr std::string_view SLEEP_FLAG = "Sleep";
    static constexpr std::string_view INITIAL_SLEEP_FLAG = "InitialSleep";
    static constexpr std::string_view FLY_FLAG = "Fly";

    // Base-layer states the code tests or hooks effects onto.
    static constexpr std::string_view STATE_IDLE = "idle";
    static constexpr std::string_view STATE_WALK = "walk";
    static constexpr std::string_view STATE_FLY_UP = "flyUp";
    static constexpr std::string_view STATE_FLY = "fly";
    static constexpr std::string_view STATE_LANDING = "landing";
    static constexpr std::string_view STATE_SLEEP = "sleep";
    static constexpr std::string_view STATE_FALL_ASLEEP = "fallAsleep";
    static constexpr std::string_view STATE_WAKE_UP = "wakeUp";
    static constexpr std::string_view STATE_EATING = "eating";

    // The controller every dragon model uses.
    static constexpr std::string_view CONTROLLER_ASSET = "anim/dragon.json";
};

} // namespace tolvane
