#pragma once
#include "engine/core/Component.h"

#include <cstdint>
#include <string_view>

namespace engine {
class Button;
class Label;
class World;
} // namespace engine

namespace tolvane {

// The dragon's battle stats with the points a level-up gives: points are placed on attack and
// defence for trying, and only Save stores them.
class BattleDragonStatsPanelHandler : public engine::Component {
public:
    static constexpr std::string_view NAME = "BattleDragonStatsPanel";
    static BattleDragonStatsPanelHandler* Open(engine::World& world);

    int32_t tempAvailablePoints = 0, tempAtk = 0, tempDef = 0, availablePoints = 0, atk = 0, def = 0;

    void HandleAddAtkBtn();
    void HandleMinusAtkBtn();
    void HandleAddDefBtn();
    void HandleMinusDefBtn();
    void HandleSaveBtn();
    void HandleExitBtn();
    void Refresh();

    engine::Label *pointsLabel = nullptr, *attackLabel = nullptr, *defenceLabel = nullptr;
    engine::Button *addAtk = nullptr, *minusAtk = nullptr, *addDef = nullptr, *minusDef = nullptr;
};

} // namespace tolvane
