#pragma once
#include "game/services/GameServices.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tolvane {

// The game's single entry to the game-services client. Achievement and leaderboard
// calls are skipped where the services are unavailable; sign-in is always tried.
class PlayGamesScript {
public:
    using Action = std::function<void()>;
    using ResultAction = std::function<void(bool success)>;

    // Installs the client the game talks to (nullptr: no services at all).
    static void SetClient(GameServices* client);
    static GameServices* Client();

    static void Init();
    // Runs `action` once authentication has finished, whether it succeeded or not.
    static void SignIn(Action action = {});
    static void LogOut();
    static bool IsPlayGamesSupported();
    static bool IsUserAuthenticated();

    static void UnlockAchievement(const std::string& id);
    static void IncrementAchievement(const std::string& id, int32_t steps);
    // `action` learns whether the service took the steps.
    static void IncrementAchievement(const std::string& id, int32_t steps, ResultAction action);
    static void ShowAchievementsUI();

    static void AddScoreToLeaderboard(const std::string& leaderboardId, int64_t score);
    static void ShowLeaderboard(const std::string& leaderboardId);
    static void ShowLeaderboardsUI();

    // Delivers the client's due completions; the game loop calls it every frame.
    static void Pump();
};

} // namespace tolvane
