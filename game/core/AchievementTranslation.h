#pragma once
#include <string>

namespace tolvane {

// The pair of text keys an achievement is shown with.
struct AchievementTranslation {
    std::string title;
    std::string description;
};

} // namespace tolvane
