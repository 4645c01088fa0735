/*
 * Forwards the game's static calls to one installed client and connects the achievement counters
 * to that same client through a publisher. SetClient has to come first: without a client, requests
 * are dropped and queries answer false, though SignIn still runs its action. With a client,
 * results arrive when it runs its completions, which Pump lets it do.
 */
#include "game/services/PlayGamesScript.h"

#include "game/progression/AchievementsPublisher.h"

namespace tolvane {

namespace {
// Not owned: whoever installs a client must keep it alive until it is replaced or cleared with
// nullptr.
GameServices* g_client = nullptr;

// The counters publish through this while the game talks to a client.
class PlayGamesPublisher : public AchievementsPublisher {
public:
    bool IsAvailable() override { return PlayGamesScript::IsPlayGamesSupported(); }
    void Unlock(const std::string& id) override { PlayGamesScript::UnlockAchievement(id); }
    void Increment(const std::string& id, int32_t steps, ResultAction done) override {
        if (done)
            PlayGamesScript::IncrementAchievement(id, steps, std::move(done));
        else
            PlayGamesScript::IncrementAchievement(id, steps);
    }
};
} // namespace

void PlayGamesScript::SetClient(GameServices* client) {
    // Static, so the address handed to AchievementsPublisher outlives this call. The publisher
    // holds no client itself, so one object serves whichever client is installed.
    static PlayGamesPublisher publisher;
    g_client = client;
    AchievementsPublisher::Set(client ? &publisher : nullptr);
}
GameServices* PlayGamesScript::Client() { return g_client; }

void PlayGamesScript::Init() {
    if (g_client) g_client->Init();
}

void PlayGamesScript::SignIn(Action action) {
    if (!g_client) {
        // Without a client the action runs inside this call, so callers must be ready for both
        // immediate and later delivery.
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
    // The action is dropped without being called here, so a caller must not depend on it to
    // continue.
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
