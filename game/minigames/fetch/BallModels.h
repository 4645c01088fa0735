#pragma once
#include "game/minigames/fetch/Balls.h"

#include <memory>

namespace engine {
struct Model;
}

namespace tolvane {

// The seven balls and the field's coin, built from shapes: each ball looks like what it is called.
class BallModels {
public:
    // About one unit across.
    static std::shared_ptr<const engine::Model> Ball(Balls ball);
    static std::shared_ptr<const engine::Model> Coin();
};

} // namespace tolvane
