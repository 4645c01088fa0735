#include "game/services/PlayGamesScript.h"

namespace tolvane {

namespace {
GameServices* g_client = nullptr;
}

void PlayGamesScript::SetClient(GameServices* client) { g_client = client; }
GameServices* PlayGamesScript::Client() { return g_client; }

void PlayGamesScript::Init() {
    if (g_client) g_client->Init();
}

void PlayGamesScript::SignIn(Action action) {
    if (!g_client) {
        if (action) action();
        return;
    }
    g_client->Authenticate([action = std::move(action)](bool) {
        if (action) action();
    });
}

void PlayGamesScript::LogOut() {
    if (g_client) g_client->SignOut();
}

bool PlayGamesScript::IsPlayGamesSupported() { return g_client && g_client->IsSupported(); }
bool PlayGamesScript::IsUserAuthenticated() { return g_client && g_client->IsAuthenticated(); }

void PlayGamesScript::UnlockAchievement(const std::string& id) {
    if (IsPlayGamesSupported()) g_client->UnlockAchievement(id, {});
}

void PlayGamesScript::IncrementAchievement(const std::string& id, int32_t steps) {
    if (IsPlayGamesSupported()) g_client->IncrementAchievement(id, steps, {});
}

void PlayGamesScript::IncrementAchievement(const std::string& id, int32_t steps, ResultAction action) {
    if (!IsPlayGamesSupported()) return;
    g_client->IncrementAchievement(id, steps, [action = std::move(action)](bool ok) {
        if (action) action(ok);
    });
}

void PlayGamesScript::ShowAchievementsUI() {
    if (IsPlayGamesSupported()) g_client->ShowAchievementsUI();
}

void PlayGamesScript::AddScoreToLeaderboard(const std::string& leaderboardId, int64_t score) {
    if (IsPlayGamesSupported()) g_client->ReportScore(leaderboardId, score, {});
}

void PlayGamesScript::ShowLeaderboard(const std::string& leaderboardId) {
    if (IsPlayGamesSupported()) g_client->ShowLeaderboard(leaderboardId);
}

void PlayGamesScript::ShowLeaderboardsUI() {
    if (IsPlayGamesSupported()) g_client->ShowLeaderboardsUI();
}

void PlayGamesScript::Pump() {
    if (g_client) g_client->Pump();
}

} // namespace tolvane
