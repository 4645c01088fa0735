#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <string_view>

namespace tolvane {

class GameSystem;

// The battle's pause panel: resume, or leave (to the monster grid in the arena, giving up back to
// the exploration in its mode; the battle then counts neither way).
class PausePanelHandler : public engine::Component {
public:
    static constexpr std::string_view NAME = "PausePanel";

    // Replaces any pause panel of the scene with a new one.
    static PausePanelHandler* Open(engine::World& world, engine::WeakRef<GameSystem> board);
    void HandleResumeButton();
    void HandleMenuButton();

    engine::WeakRef<GameSystem> board;
};

} // namespace tolvane
