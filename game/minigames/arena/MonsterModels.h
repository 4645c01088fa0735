#pragma once
#include "engine/render/Image.h"
#include "engine/render/Model.h"
#include "game/minigames/arena/Enemies.h"

#include <memory>
#include <string>
#include <string_view>

namespace tolvane {

// The seventeen monsters of the arena, built from simple shapes in their kind's colours (skeleton,
// four bats, four slimes, four ghosts, four rabbits), each posed for its moments of a battle and
// drawn on the CPU into pictures the interface shows, as the dragon's portrait is.
class MonsterModels {
public:
    // The moments a monster is shown in.
    enum class State { IDLE = 0, ATTACK = 1, DAMAGE = 2, DIE = 3 };

    static std::shared_ptr<const engine::Model> Build(Enemies kind, State state);
    static engine::Image Draw(Enemies kind, State state, int size = 256);
    // "monster-bat-red", "monster-bat-red-attack", ...; registered with the assets as pictures.
    static std::string PictureName(Enemies kind, State state = State::IDLE);
    static void Register();
};

} // namespace tolvane
