#pragma once
#include "game/services/SavedGameMetadata.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tolvane {

// A game-services client: player sign-in, achievements, leaderboards and
// saved-game slots. Completions never run inside the call that starts them; they
// are delivered on the main thread by Pump(), which the game loop calls every frame.
class GameServices {
public:
    using Completion = std::function<void(bool success)>;
    using Bytes = std::vector<uint8_t>;
    // Given a slot's two conflicting copies (either may be missing), answers true to keep the base copy.
    using ConflictResolver =
        std::function<bool(const std::optional<Bytes>& base, const std::optional<Bytes>& unmerged)>;
    using SlotCompletion = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;
    using ReadCompletion = std::function<void(SavedGameStatus, const Bytes&)>;

    virtual ~GameServices() = default;

    // Client set-up; harmless to call more than once.
    virtual void Init() = 0;
    // Whether the services can be used on this device at all.
    virtual bool IsSupported() const = 0;

    virtual void Authenticate(Completion done) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void SignOut() = 0;

    virtual void UnlockAchievement(const std::string& id, Completion done) = 0;
    virtual void IncrementAchievement(const std::string& id, int32_t steps, Completion done) = 0;
    virtual void ShowAchievementsUI() = 0;

    virtual void ReportScore(const std::string& leaderboardId, int64_t score, Completion done) = 0;
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
    virtual void ShowLeaderboardsUI() = 0;

    virtual void OpenSavedGame(const std::string& name, ConflictResolver resolve, SlotCompletion done) = 0;
    virtual void ReadSavedGame(const SavedGameMetadata& slot, ReadCompletion done) = 0;
    virtual void ShowSelectSavedGameUI(const std::string& title, int32_t maxSlots, bool allowCreate, bool allowDelete,
                                       SlotCompletion done) = 0;

    // Delivers the completions that are due. Main thread only.
    virtual void Pump() = 0;
};

} // namespace tolvane
