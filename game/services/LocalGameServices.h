#pragma once
#include "game/services/GameServices.h"
#include "game/services/GameServicesScreen.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tolvane {

// The game services the game runs with: a local player profile, achievements and
// leaderboard scores kept in the services' own files (not in the game's store),
// and saved-game slots as files in a folder. Built unavailable, it answers like a
// device without the services. Data files are replaced atomically, so a crash
// leaves either the old or the new content.
class LocalGameServices : public GameServices {
public:
    // An achievement as registered with the services: incremental ones unlock at totalSteps.
    struct AchievementDefinition {
        std::string id;
        int32_t totalSteps = 0; // 0: unlocked only by UnlockAchievement
    };
    // How far the player is with one achievement.
    struct AchievementState {
        int32_t steps = 0;
        bool unlocked = false;
        int64_t unlockedAtMs = 0;
    };
    // The player's scores on one leaderboard.
    struct ScoreState {
        int64_t best = 0;
        int64_t last = 0;
        int32_t submissions = 0;
    };
    using ScreenHandler = std::function<void(GameServicesScreen, const std::string& detail)>;

    LocalGameServices(std::filesystem::path folder, bool available, std::vector<AchievementDefinition> achievements,
                      std::vector<std::string> leaderboards);

    // The folder beside a store file that holds that store's services data.
    static std::filesystem::path FolderBesideStore(const std::filesystem::path& storePath);
    // A saved-game slot name safe to use as a file name (letters, digits, '-', '_'; 1 to 64 long).
    static bool IsValidSlotName(const std::string& name);

    void Init() override;
    bool IsSupported() const override { return available_; }
    // The services appear on or vanish from the device (vanishing signs the player out).
    void SetAvailable(bool available);
    void Authenticate(Completion done) override;
    bool IsAuthenticated() const override { return authenticated_; }
    void SignOut() override;

    void UnlockAchievement(const std::string& id, Completion done) override;
    void IncrementAchievement(const std::string& id, int32_t steps, Completion done) override;
    void ShowAchievementsUI() override;

    void ReportScore(const std::string& leaderboardId, int64_t score, Completion done) override;
    void ShowLeaderboard(const std::string& leaderboardId) override;
    void ShowLeaderboardsUI() override;

    void OpenSavedGame(const std::string& name, ConflictResolver resolve, SlotCompletion done) override;
    void ReadSavedGame(const SavedGameMetadata& slot, ReadCompletion done) override;
    void ShowSelectSavedGameUI(const std::string& title, int32_t maxSlots, bool allowCreate, bool allowDelete,
                               SlotCompletion done) override;

    void Pump() override;

    // Who draws the screens (the front end installs it); without one, a request is only logged.
    void SetScreenHandler(ScreenHandler handler) { screens_ = std::move(handler); }

    // What the services hold, for the game's own screens and for tests.
    AchievementState Achievement(const std::string& id) const;
    ScoreState Score(const std::string& leaderboardId) const;
    const std::vector<AchievementDefinition>& Definitions() const { return definitions_; }
    const std::string& PlayerName() const { return playerName_; }
    std::vector<SavedGameMetadata> SavedGames() const;
    std::filesystem::path SavesFolder() const { return folder_ / "saves"; }

private:
    void Defer(std::function<void()> f);
    void Finish(Completion done, bool ok);
    void Load();
    bool SaveAchievements();
    bool SaveScores();
    bool SaveProfile();
    const AchievementDefinition* Find(const std::string& id) const;
    bool ReadyForProgress() const { return available_ && authenticated_; }

    std::filesystem::path folder_;
    bool available_;
    bool loaded_ = false;
    bool authenticated_ = false;
    std::string playerName_;
    std::vector<AchievementDefinition> definitions_;
    std::vector<std::string> leaderboards_;
    std::map<std::string, AchievementState> achievements_;
    std::map<std::string, ScoreState> scores_;
    std::deque<std::function<void()>> due_;
    ScreenHandler screens_;
};

} // namespace tolvane
