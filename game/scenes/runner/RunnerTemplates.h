#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// The runner's object templates: track tiles with their obstacle slots and items, the scenery,
// the obstacles, the collectibles, the effects and the run's panels.
class RunnerTemplates {
public:
    static constexpr std::string_view TERRAIN = "runner/terrain";
    static constexpr std::string_view FLY_UP_EFFECT = "runner/flyUpEffect";
    static constexpr std::string_view SLIDE_EFFECT = "runner/slideEffect";
    static constexpr std::string_view MAGNET_EFFECT = "runner/magnetEffect";
    static constexpr std::string_view SHIELD_EFFECT = "runner/shieldEffect";
    static constexpr std::string_view PAUSE_PANEL = "runner/pausePanel";
    static constexpr std::string_view OVER_PANEL = "runner/overPanel";
    static constexpr std::string_view HELP_PANEL = "runner/helpPanel";
    static constexpr std::string_view UPGRADES_SHOP = "runner/upgradesShop";

    // The opening tiles (items only) and the course's tiles (obstacles and items).
    static std::vector<std::string> InitialTiles();
    static std::vector<std::string> Tiles();
    static void Register();
};

} // namespace tolvane
