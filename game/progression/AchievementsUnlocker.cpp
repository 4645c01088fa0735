#include "game/progression/AchievementsUnlocker.h"

#include "game/core/SaturatingMath.h"
#include "game/core/SceneServices.h"
#include "game/economy/ResourcesMemory.h"
#include "game/progression/AchievementNotifier.h"
#include "game/progression/Achievements.h"
#include "game/progression/AchievementsMemory.h"
#include "game/progression/StatsMemory.h"
#include "game/services/PlayGamesScript.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace tolvane {

namespace {

// One stat's backlog on its way to the service.
struct PendingBacklog {
    int32_t sent = 0;
    int outstanding = 0;
    bool allConfirmed = true;
};

// Stats whose backlog has been sent and not yet fully answered; answers to a
// forgotten synchronisation find their slot taken or empty and change nothing.
std::array<std::shared_ptr<PendingBacklog>, kStatCount> g_pending{};

void Settle(Stat stat, const std::shared_ptr<PendingBacklog>& pending, bool ok) {
    if (!ok) pending->allConfirmed = false;
    if (--pending->outstanding > 0) return;
    auto& slot = g_pending[static_cast<size_t>(stat)];
    if (slot != pending) return;
    slot.reset();
    if (!pending->allConfirmed) return;
    // Only what was sent leaves the backlog; anything gathered since stays for next time.
    const int64_t left = int64_t(StatsMemory::GetDesynchStat(stat)) - pending->sent;
    StatsMemory::ResetDesynch(stat);
    if (left > 0) StatsMemory::IncrementDesynchStat(stat, ClampToInt32(left));
}

} // namespace

bool AchievementsUnlocker::IsStatWithReducedValue(Stat stat) {
    return std::find(statsWithReducedValue.begin(), statsWithReducedValue.end(), stat) != statsWithReducedValue.end();
}

int32_t AchievementsUnlocker::ReduceValue(int32_t value) {
    if (value <= 0) return 0;
    return static_cast<int32_t>(std::ceil(static_cast<float>(value) / 10.0f));
}

int32_t AchievementsUnlocker::AdjustValue(Stat stat, int32_t value) {
    return IsStatWithReducedValue(stat) ? ReduceValue(value) : value;
}

void AchievementsUnlocker::UpdateAchievements(Stat stat, int32_t value, int32_t previousValue) {
    const int32_t steps = AdjustValue(stat, ClampToInt32(int64_t(value) - previousValue));
    std::vector<AchievementId> unlocked;
    for (const Achievement& a : Achievements::GetAchievements()) {
        if (a.stat != stat) continue;
        const bool achieved = AchievementsMemory::IsAchieved(a.id);
        // Less than one step (a counter set lower, or unchanged) has nothing to report.
        if (!achieved && a.valueToAchieve >= 2 && steps >= 1) PlayGamesScript::IncrementAchievement(a.androidId, steps);
        if (achieved || value < a.valueToAchieve) continue;
        PlayGamesScript::UnlockAchievement(a.androidId);
        AchievementsMemory::Achieve(a.id);
        ResourcesMemory::AddResources(a.reward);
        unlocked.push_back(a.id);
    }
    if (unlocked.empty()) return;
    if (AchievementNotifier* service = SceneServices::Achievements()) service->ShowAchievementNotifications(unlocked);
}

void AchievementsUnlocker::SynchronizeGooglePlayAchievements() {
    if (!PlayGamesScript::IsPlayGamesSupported()) return;
    // Each entry of a stat receives the whole backlog, so collect the sends first.
    std::array<std::shared_ptr<PendingBacklog>, kStatCount> started{};
    std::vector<const Achievement*> increments;
    for (const Achievement& a : Achievements::GetAchievements()) {
        if (a.valueToAchieve > 1) {
            const size_t s = static_cast<size_t>(a.stat);
            const int32_t backlog = StatsMemory::GetDesynchStat(a.stat);
            if (backlog > 0 && !g_pending[s]) {
                if (!started[s]) {
                    started[s] = std::make_shared<PendingBacklog>();
                    started[s]->sent = backlog;
                }
                started[s]->outstanding++;
                increments.push_back(&a);
            }
        }
        // The service may have missed an unlock made while it was unavailable.
        if (AchievementsMemory::IsAchieved(a.id)) PlayGamesScript::UnlockAchievement(a.androidId);
    }
    for (size_t s = 0; s < started.size(); ++s)
        if (started[s]) g_pending[s] = started[s];
    for (const Achievement* a : increments) {
        const Stat stat = a->stat;
        auto pending = g_pending[static_cast<size_t>(stat)];
        PlayGamesScript::IncrementAchievement(a->androidId, AdjustValue(stat, pending->sent),
                                              [stat, pending](bool ok) { Settle(stat, pending, ok); });
    }
}

void AchievementsUnlocker::ForgetPendingSynchronisation() { g_pending.fill(nullptr); }

} // namespace tolvane
