#pragma once
#include "engine/core/Component.h"

namespace tolvane {

// Lives for the whole run on a kept object: sets the services client up and signs
// the player in when it starts, and delivers the client's completions on the main
// thread every frame.
class GameServicesPump : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "GameServices";

    // Puts the kept object into the current world unless it is there already.
    static void EnsureInWorld();

    void Start() override;
    void Update() override;
};

} // namespace tolvane
