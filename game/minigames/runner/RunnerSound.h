#pragma once
#include <string_view>

namespace tolvane {

// The runner's sounds, made by the synthesiser: coins, the whoosh of a lane change, flying up and
// its wing beats, the crash, the two power-ups, the score counting up and the shop's answers.
class RunnerSound {
public:
    static constexpr std::string_view COIN = "runner/coin";
    static constexpr std::string_view WHOOSH = "runner/whoosh";
    static constexpr std::string_view FLY_UP = "runner/flyUp";
    static constexpr std::string_view WINGS = "runner/wings";
    static constexpr std::string_view CRASH = "runner/crash";
    static constexpr std::string_view MAGNET = "runner/magnet";
    static constexpr std::string_view SHIELD = "runner/shield";
    static constexpr std::string_view COUNTING = "runner/counting";
    static constexpr std::string_view BUY = "runner/buy";
    static constexpr std::string_view REFUSE = "runner/refuse";

    // Adds the clips' makers to the sound library (once); each is made on first use.
    static void RegisterClips();
};

} // namespace tolvane
