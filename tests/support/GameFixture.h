#pragma once
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "game/core/SceneServices.h"
#include "game/economy/LevelNotifier.h"
#include "game/economy/ResourceNotifier.h"
#include "game/progression/AchievementNotifier.h"
#include "game/progression/AchievementsUnlocker.h"
#include "game/progression/TrainerRing.h"
#include "game/services/PlayGamesScript.h"
#include "support/FakeGameServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvane::test {

// Records what the scene's services were asked to show.
struct FakeSceneServices : ResourceNotifier, LevelNotifier, AchievementNotifier, TrainerRing {
    std::vector<std::pair<Resource, int32_t>> resourcePopups;
    std::vector<int32_t> trainerPopups;
    int trainerLevelUps = 0;
    int dragonLevelUps = 0;
    std::vector<std::vector<AchievementId>> achievementBatches;
    std::vector<std::string> ring;

    void PushNotification(Resource r, int32_t q) override { resourcePopups.emplace_back(r, q); }
    void PushPetTrainerNotification(int32_t exp) override { trainerPopups.push_back(exp); }
    void ShowTrainerLevelUpPanel() override { ++trainerLevelUps; }
    void ShowBattleDragonLevelUpPanel() override { ++dragonLevelUps; }
    void ShowAchievementNotifications(const std::vector<AchievementId>& ids) override { achievementBatches.push_back(ids); }
    void ResetRing(int32_t level) override { ring.push_back("reset " + std::to_string(level)); }
    void UpdateRing(int32_t level, int32_t threshold, int32_t exp) override {
        ring.push_back("update " + std::to_string(level) + " " + std::to_string(threshold) + " " + std::to_string(exp));
    }

    void Install() {
        SceneServices::SetResources(this);
        SceneServices::SetNotifications(this);
        SceneServices::SetAchievements(this);
        SceneServices::SetTrainer(this);
    }
};

// A fresh in-memory store, no scene services and a fake game-services client that is available.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetPrefs(&store);
        SceneServices::Clear();
        PlayGamesScript::SetClient(&services);
        AchievementsUnlocker::ForgetPendingSynchronisation();
    }
    void TearDown() override {
        AchievementsUnlocker::ForgetPendingSynchronisation();
        PlayGamesScript::SetClient(nullptr);
        SceneServices::Clear();
        engine::SetPrefs(nullptr);
    }

    engine::MemoryStore store;
    FakeGameServices services;
    FakeSceneServices scene;
};

} // namespace tolvane::test
