#pragma once
#include "engine/render/Color.h"
#include "engine/render/Image.h"
#include "game/models/DragonModel.h"

#include <string>
#include <string_view>

namespace tolvane {

// The dragon as a picture for the interface (naming panel, information panel, main menu, growing-up
// achievements): its own model in its colours and form, drawn on the CPU so it looks the same in a window,
// headless and in tests.
class DragonPortrait {
public:
    static constexpr int SIZE = 256;

    // What a portrait shows.
    struct Look {
        DragonModel::Form form = DragonModel::Form::BABY;
        engine::Color scales;
        engine::Color belly;
    };

    // The dragon standing in a three-quarter view, filling a size x size picture with a transparent background.
    static engine::Image Draw(const Look& look, int size = SIZE);
    // The same in one of its battle moments ("battle_idle", "battle_attack", "defense", "death"), framed
    // alike for all of them so the dragon keeps its size from one to the next.
    static engine::Image DrawBattle(const Look& look, std::string_view moment, int size = SIZE);
    static constexpr std::string_view BATTLE_MOMENTS[] = {"battle_idle", "battle_attack", "defense", "death"};

    // The picture names of the player's dragon in each form ("dragon-portrait-baby"...): registered with the
    // assets as varying pictures, drawn again when the dragon's colours change.
    static std::string_view Name(DragonModel::Form form);
    static std::string_view NameOf(DragonStadium stage);
    // "dragon-portrait-baby-battle_attack": the player's dragon in a battle moment, drawn as the portraits are.
    static std::string BattleNameOf(DragonStadium stage, std::string_view moment);
    static void Register();
};

} // namespace tolvane
