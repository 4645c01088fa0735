/*
 * Writes the level and the ring's share to whichever badge widgets are set; a missing one is
 * skipped.
 */
#include "game/minigames/cave/WealthProgress.h"

#include "engine/ui/Label.h"
#include "engine/ui/RadialFill.h"
#include "game/core/Utils.h"

#include <algorithm>

namespace tolvane {

float WealthProgress::RingShare(const WealthData& data) {
    const int64_t span = data.max - data.previousMax;
    // A level without length shows a full ring, which also keeps the division below from dividing
    // by zero.
    if (span <= 0) return 1.0f;
    // Wealth 1333 is in level 2, which runs from 1000 to 1666, so 333 / 666 fills half the ring.
    return std::clamp(float(double(data.progress - data.previousMax) / double(span)), 0.0f, 1.0f);
}

void WealthProgress::UpdateValues(const WealthData& data) {
    if (levelLabel) levelLabel->SetText(Utils::FormatNumber(data.level));
    if (radialProgressBar) radialProgressBar->value = RingShare(data);
}

} // namespace tolvane
