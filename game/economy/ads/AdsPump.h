#pragma once
#include "engine/core/Component.h"

namespace tolvane {

// Lives for the whole run on a kept object and gives the advertising client and the
// callbacks it queued their turn on the main thread, once a frame.
class AdsPump : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "Ads";

    // Puts the kept object into the current world unless it is there already.
    static void EnsureInWorld();

    void Update() override;
};

} // namespace tolvane
