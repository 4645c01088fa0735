/*
 * Stores each achieved flag as a boolean under a key built from its id; an absent flag reads as
 * false.
 */
#include "game/progression/AchievementsMemory.h"

#include "engine/store/KeyValueStore.h"
#include "game/core/TLMemory.h"

namespace tolvane {

// Renaming an id changes its key, so a flag stored under the old name would read as not achieved.
std::string AchievementsMemory::Key(AchievementId id) {
    return std::string(ACHIEVEMENT_MEM) + std::string(AchievementIdName(id));
}

bool AchievementsMemory::IsAchieved(AchievementId id) { return TLMemory::getBool(Key(id), false); }
void AchievementsMemory::Achieve(AchievementId id) { TLMemory::setBool(Key(id), true); }

void AchievementsMemory::Reset() {
    for (int i = 0; i < kAchievementCount; ++i) engine::Prefs().DeleteKey(Key(static_cast<AchievementId>(i)));
    TLMemory::flush();
}
void AchievementsMemory::Reset(AchievementId id) { TLMemory::deleteKey(Key(id)); }

} // namespace tolvane
