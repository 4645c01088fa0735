#pragma once
#include <string_view>

namespace tolvane {

// Names given to made or looked-up scene objects; a panel that may exist only once
// is made under its name and looked up by it first.
class Names {
public:
    static constexpr std::string_view ACHIEVEMENTS_PANEL = "AchievementsPanel";
    static constexpr std::string_view BALLS_SHOP_PANEL = "BallsShopPanel";
    static constexpr std::string_view BATTLE_DRAGON_INFORMATION_PANEL = "BattleDragonInformationPanel";
    static constexpr std::string_view BOOK_OF_GAMES_PANEL = "BookOfGamesPanel";
    static constexpr std::string_view CAMERAS_MANAGER = "CamerasManager";
    static constexpr std::string_view COLLECTED_RESOURCES = "CollectedResources";
    static constexpr std::string_view EGG_SHELL_CRUSH = "ShellCrush";
    static constexpr std::string_view EGG_PAUSE_PANEL = "EggPausePanel";
    static constexpr std::string_view EGG_COLOURING_POTIONS_INFO = "ColoringPotionsInfo";
    static constexpr std::string_view EVOLUTION_EFFECT = "EvolutionEffect";
    // The evolution button the home scene holds until the HUD's own (EVOLUTION_BUTTON) is there.
    static constexpr std::string_view DRAGON_EVOLUTION_BUTTON = "DragonEvolutionButton";
    static constexpr std::string_view EVOLUTION_BUTTON = "EvolutionButton";
    static constexpr std::string_view FEEDER_UI = "FeederUI";
    static constexpr std::string_view FEEDER_START_POINT = "FeederStartPoint";
    static constexpr std::string_view DRINKING_SPOT = "DrinkingSpot";
    static constexpr std::string_view FEEDER_DESTINATION_POINT = "FeederDestinationPoint";
    static constexpr std::string_view FETCHING_BALL = "FetchingBall";
    static constexpr std::string_view NIGHT_LIGHTS = "NightLights";
    static constexpr std::string_view NO_ENERGY_PANEL = "NoEnergyPanel";
    static constexpr std::string_view PAUSE_PANEL = "PausePanel";
    static constexpr std::string_view POOP = "Poop";
    static constexpr std::string_view POOPS = "Poops";
    static constexpr std::string_view RUNNER_OVER_PANEL = "RunnerOverPanel";
    static constexpr std::string_view RUNNER_UPGRADES_PANEL = "RunnerUpgradesPanel";
    static constexpr std::string_view UNDER_CONSTRUCTION_PANEL = "UnderConstructionPanel";
    static constexpr std::string_view EXPLORER_TUTORIAL = "ExplorerTutorial";
};

} // namespace tolvane
