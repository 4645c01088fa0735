#include "game/menu/RestorePanelRestoring.h"

namespace tolvane {

bool RestorePanelRestoring::Step(int64_t now, const std::string& word, std::string& text) {
    // Compared as a span, so a wall clock at either end of its range cannot overflow.
    if (now > startTime_ && now - startTime_ > maxTime) return false;
    text = word + std::string(size_t(dots_ % max), '.');
    dots_ = (dots_ + 1) % max;
    return true;
}

} // namespace tolvane
