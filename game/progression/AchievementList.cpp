/*
 * Turns rows of the achievement table into entries with translated text and looks up their
 * counters. Whether a row is done comes from AchievementsMemory and its counter from StatsMemory;
 * an entry carries neither, so callers ask for them separately.
 */
#include "game/progression/AchievementList.h"

#include "game/core/Utils.h"
#include "game/progression/Achievements.h"
#include "game/progression/AchievementsMemory.h"
#include "game/progression/StatsMemory.h"

namespace tolvane {

AchievementDescription AchievementList::AsDescription(const Achievement& a) {
    AchievementDescription d;
    d.id = a.id;
    d.grade = a.grade;
    d.title = Utils::Translate(a.title);
    d.description = Utils::FormatTranslation(a.description, a.valueToAchieve);
    d.iconSprite = a.iconPathName;
    d.reward = a.reward;
    d.valueToAchieve = a.valueToAchieve;
    d.androidId = a.androidId;
    d.iosId = a.iosId;
    d.stat = a.stat;
    return d;
}

std::vector<AchievementDescription> AchievementList::Build() {
    std::vector<AchievementDescription> todo;
    std::vector<AchievementDescription> done;
    // One pass into two lists keeps table order within each group: A done, B open, C done comes
    // out as B, A, C.
    for (const Achievement& a : Achievements::GetAchievements())
        (AchievementsMemory::IsAchieved(a.id) ? done : todo).push_back(AsDescription(a));
    todo.insert(todo.end(), done.begin(), done.end());
    return todo;
}

std::string AchievementList::ProgressText(int32_t counter, int32_t threshold) {
    return Utils::FormatNumber(counter) + "/" + Utils::FormatNumber(threshold);
}

int32_t AchievementList::Progress(const AchievementDescription& entry) { return StatsMemory::GetStat(entry.stat); }

} // namespace tolvane
