#pragma once
#include <cstdint>
#include <string_view>

namespace tolvane {

// App-level record: the last-run anchor the needs are charged from, the restored-dragon
// flag, and the interstitial gate (time of the last interstitial, home-scene visits).
class GameMemory {
public:
    static constexpr std::string_view KEY_IS_DRAGON_RESTORED = "tlXXoldXXgmxrestoredX";
    static constexpr std::string_view KEY_ADS_TIMESTAMP = "tl2XXtimestampXXads";
    static constexpr std::string_view KEY_GAMEPLAY_VISITS = "tl2XXgmXXvisits";

    // At most one interstitial every fifteen minutes, and only after this many home visits.
    static constexpr int64_t ADS_DELAY = 900000;
    static constexpr int32_t REQUIRED_VISITS = 4;

    // Written often (every needs update); it becomes durable with the next flush.
    static void setLastGameRunTime(int64_t time);
    // The stored anchor, or the current time on a fresh installation (nothing elapsed yet).
    static int64_t getLastGameRunTime();

    static bool IsDragonRestored();
    // Does not flush: the import that sets it flushes its own writes right after.
    static void SetDragonAsRestored();

    static int64_t GetAdsTimestampDelay();
    static void UpdateAdsTimestampDelay();
    static int32_t GetVisitsInGameplay();
    static void VisitGameplay();
    static bool IsEnoughAdsDelay();
    static bool IsEnoughVisits();
    static bool CanShowAds();
};

} // namespace tolvane
