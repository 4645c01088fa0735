#include "game/progression/AchievementsUnlocker.h"

#include "game/core/SaturatingMath.h"
#include "game/core/SceneServices.h"
#include "game/core/TLMemory.h"
#include "game/economy/ResourcesMemory.h"
#include "game/progression/AchievementNotifier.h"
#include "game/progression/Achievements.h"
#include "game/progression/AchievementsMemory.h"
#include "game/progression/StatsMemory.h"
#include "game/progression/AchievementsPublisher.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tolvane {

namespace {

// How much of its counter's backlog one achievement (a row of the table) has received. The
// backlog leaves the store once every achievement of its counter has confirmed it, so an
// achievement that refused a send gets it again and those that took it are not sent it twice,
// also after a restart: what an achievement confirmed is kept in the store until it settles.
struct Delivery {
    int32_t confirmed = 0;
    bool onItsWay = false;
};
std::vector<Delivery> g_delivery;
bool g_deliveryRead = false;

std::string ConfirmedKey(const Achievement& a) {
    return std::string(AchievementsUnlocker::BACKLOG_CONFIRMED_KEY) + std::string(a.androidId);
}

void StoreConfirmed(const Achievement& a, int32_t confirmed) {
    if (confirmed > 0)
        TLMemory::setInt(ConfirmedKey(a), confirmed);
    else if (TLMemory::hasKey(ConfirmedKey(a)))
        TLMemory::deleteKey(ConfirmedKey(a));
}
// Answers to a forgotten synchronisation carry an older generation and change nothing.
uint32_t g_generation = 0;

bool TakesBacklog(const Achievement& a) { return a.Incremental(); }

std::vector<Delivery>& Deliveries() {
    const auto& table = Achievements::GetAchievements();
    g_delivery.resize(table.size());
    if (!g_deliveryRead) {
        g_deliveryRead = true;
        // Never more than the backlog itself: a damaged value cannot hold back what was gathered.
        for (size_t i = 0; i < table.size(); ++i)
            g_delivery[i].confirmed = std::clamp(TLMemory::getInt(ConfirmedKey(table[i])), 0,
                                                 std::max(0, StatsMemory::GetDesynchStat(table[i].stat)));
    }
    return g_delivery;
}

// Removes from the counter's backlog what every one of its achievements has confirmed.
void Settle(Stat stat) {
    const auto& table = Achievements::GetAchievements();
    std::vector<Delivery>& deliveries = Deliveries();
    int64_t everywhere = -1;
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].stat != stat || !TakesBacklog(table[i])) continue;
        if (deliveries[i].onItsWay) return;
        everywhere = everywhere < 0 ? deliveries[i].confirmed : std::min<int64_t>(everywhere, deliveries[i].confirmed);
    }
    if (everywhere <= 0) return;
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].stat == stat && TakesBacklog(table[i])) {
            deliveries[i].confirmed -= int32_t(everywhere);
            StoreConfirmed(table[i], deliveries[i].confirmed);
        }
    // Only what was confirmed leaves the backlog; anything gathered since stays for next time.
    const int64_t left = int64_t(StatsMemory::GetDesynchStat(stat)) - everywhere;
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
        if (!achieved && a.Incremental() && steps >= 1)
            if (AchievementsPublisher* services = AchievementsPublisher::Available())
                services->Increment(a.androidId, steps, {});
        if (achieved || value < a.valueToAchieve) continue;
        if (AchievementsPublisher* services = AchievementsPublisher::Available()) services->Unlock(a.androidId);
        AchievementsMemory::Achieve(a.id);
        ResourcesMemory::AddResources(a.reward);
        unlocked.push_back(a.id);
    }
    if (unlocked.empty()) return;
    if (AchievementNotifier* service = SceneServices::Achievements()) service->ShowAchievementNotifications(unlocked);
}

void AchievementsUnlocker::SynchronizeGooglePlayAchievements() {
    AchievementsPublisher* services = AchievementsPublisher::Available();
    if (!services) return;
    const auto& table = Achievements::GetAchievements();
    std::vector<Delivery>& deliveries = Deliveries();
    // Each achievement of a counter is sent the part of the backlog it has not confirmed yet;
    // the sends are collected first, as an answer may arrive while they go out.
    struct Send {
        size_t row;
        int32_t amount;
    };
    std::vector<Send> sends;
    for (size_t i = 0; i < table.size(); ++i) {
        const Achievement& a = table[i];
        // The backlog can only have shrunk under what was confirmed by a reset: nothing is owed then.
        deliveries[i].confirmed = std::min(deliveries[i].confirmed, std::max(0, StatsMemory::GetDesynchStat(a.stat)));
        if (TakesBacklog(a) && !deliveries[i].onItsWay) {
            const int64_t missing = int64_t(StatsMemory::GetDesynchStat(a.stat)) - deliveries[i].confirmed;
            if (missing > 0) sends.push_back({i, ClampToInt32(missing)});
        }
        // The service may have missed an unlock made while it was unavailable.
        if (AchievementsMemory::IsAchieved(a.id)) services->Unlock(a.androidId);
    }
    for (const Send& s : sends) deliveries[s.row].onItsWay = true;
    for (const Send& s : sends) {
        const Achievement& a = table[s.row];
        const Stat stat = a.stat;
        services->Increment(a.androidId, AdjustValue(stat, s.amount),
                            [send = s, stat, generation = g_generation](bool ok) {
                                if (generation != g_generation) return;
                                Delivery& d = Deliveries()[send.row];
                                d.onItsWay = false;
                                if (ok) {
                                    d.confirmed = SaturatingAdd(d.confirmed, send.amount);
                                    StoreConfirmed(Achievements::GetAchievements()[send.row], d.confirmed);
                                }
                                Settle(stat);
                            });
    }
}

void AchievementsUnlocker::ForgetPendingSynchronisation() {
    ++g_generation;
    g_delivery.clear();
    g_deliveryRead = false;
}

} // namespace tolvane
