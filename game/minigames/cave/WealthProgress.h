#pragma once
#include "engine/core/Component.h"
#include "game/minigames/cave/WealthData.h"

namespace engine {
class Label;
class RadialFill;
} // namespace engine

namespace tolvane {

// The cave's level badge: the treasure level's number (as the language writes numbers) inside a
// ring that fills as the wealth comes closer to the end of the level. Its widgets belong to the
// interface on the same object.
class WealthProgress : public engine::Component {
public:
    engine::Label* levelLabel = nullptr;
    engine::RadialFill* radialProgressBar = nullptr;

    void UpdateValues(const WealthData& data);
    // The ring's share: the wealth within the level over the level's span, 0..1.
    static float RingShare(const WealthData& data);
};

} // namespace tolvane
