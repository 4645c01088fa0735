#pragma once
#include "engine/core/Component.h"
#include "engine/render/TextureHandle.h"

#include <cstdint>
#include <string_view>

namespace engine {
class Panel;
}

namespace tolvane {

// The arena's menu: the dragon, and the ways to the monster grid, the dragon's stats, the
// achievements and home. Opens on the grid when coming back from a battle.
class ArenaMenu : public engine::Component {
public:
    static constexpr std::string_view GRID = "ArenaMenuEnemiesSelection";

    static constexpr float RANDOM_IDLE_DELAY = 5.0f;

    void Start() override;
    // Every few seconds the dragon shows a blow, then stands ready again.
    void Update() override;
    void ToGrid();
    void ToStats();
    void ToAchievements();
    void BackButton();
    // A monster of the grid: locked ones only say so; open ones start their battle.
    void OpenArena(int32_t enemyNr);
    void CloseGrid();

private:
    engine::Panel* dragon_ = nullptr;
    engine::TextureHandle ready_{}, strike_{};
    float clock_ = 0;
};

} // namespace tolvane
