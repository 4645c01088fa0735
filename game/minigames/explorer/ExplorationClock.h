#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace tolvane {

// The exploration's minute on the wall clock: the energy it leaves, with paused spans and battles
// not counting against it.
class ExplorationClock {
public:
    static constexpr int64_t GAME_TIME = 60000;

    int64_t gameTime = GAME_TIME;
    int64_t startGameTimestamp = 0;
    int64_t pauseGameTimestamp = 0;

    void Start(int64_t now) { startGameTimestamp = now; }
    void Pause(int64_t now) { pauseGameTimestamp = now; }
    // The paused span is added to the start, so it does not count.
    void Resume(int64_t now) { startGameTimestamp += now - pauseGameTimestamp; }
    // Percent left: 100 at the start, 0 after gameTime, below 0 once over.
    double Energy(int64_t now) const;
    bool Over(int64_t now) const { return Energy(now) < 0.0; }
    // The energy as the HUD writes it: at most two decimals, no trailing zeros, never below 0, in the
    // language's own signs ("99.83%", "99,83 %"). `locale` empty means the current language.
    static std::string EnergyText(double energy, std::string_view locale = {});
    // Where the minute starts again after a battle that began at `pausedAt`; a lost battle ends it.
    static int64_t StartAfterBattle(int64_t storedStart, int64_t pausedAt, int64_t now, bool lost) {
        return lost ? 0 : storedStart + (now - pausedAt);
    }
};

} // namespace tolvane
