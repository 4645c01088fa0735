#pragma once
#include "game/progression/AchievementDescription.h"
#include "game/progression/Achievement.h"

#include <string>
#include <vector>

namespace tolvane {

// What the achievements panel lists and how each entry reads; the panel and its
// items only place these on screen.
class AchievementList {
public:
    static AchievementDescription AsDescription(const Achievement& achievement);
    // Everything still to do first, then what is done, each in table order.
    static std::vector<AchievementDescription> Build();
    // "counter/threshold"; the counter may be past the threshold.
    static std::string ProgressText(int32_t counter, int32_t threshold);
    // The counter of the entry's stat, for its progress bar.
    static int32_t Progress(const AchievementDescription& entry);
};

} // namespace tolvane
