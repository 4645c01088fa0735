/*
 * Holds the object tags as compile-time text, plus two exclusion lists built from those constants,
 * so a changed tag text reaches the lists as well. The two queries at the end check a tag against
 * one list each and keep no state. FOREST and BUILDING stand in both lists, while DRAGON,
 * COLLECTABLE, OBSTACLE and POOP stand only in the one for taps.
 */
#pragma once
#include <array>
#include <string_view>

namespace tolvane {

// The object tags components find each other by (the scene files use the same texts).
class Tags {
public:
    static constexpr std::string_view ACHIEVEMENTS_SERVICE = "AchievementsService";
    static constexpr std::string_view ARENA_GAME_SYSTEM = "ArenaGameSystem";
    static constexpr std::string_view BUILDING = "Building";
    static constexpr std::string_view COLLECTABLE = "Collectable";
    // Starts in lower case, like "forest" and "water": matching is case-sensitive, so
    // "DestinationCircle" would be a different tag.
    static constexpr std::string_view DESTINATION_CIRCLE = "destinationCircle";
    static constexpr std::string_view DRAGON = "Dragon";
    // A tag apart from DRAGON: whole texts are compared, so "DragonJaw" is in neither exclusion
    // list.
    static constexpr std::string_view DRAGON_JAW = "DragonJaw";
    static constexpr std::string_view DRAGON_HEAD = "DragonHead";
    static constexpr std::string_view FEEDER = "Feeder";
    static constexpr std::string_view FETCHING_BALL_GAME = "FetchingBallGame";
    static constexpr std::string_view FOREST = "forest";
    static constexpr std::string_view GAME = "Game";
    static constexpr std::string_view GAME_CONTROLLER = "GameController";
    static constexpr std::string_view GAME_UI_ACTIONS = "GameUIActions";
    static constexpr std::string_view EXPLORER_ENEMY = "ExplorerEnemy";
    static constexpr std::string_view IZOMETRIC_CAMERA = "IzometricCamera";
    static constexpr std::string_view MAIN_CAMERA = "MainCamera";
    static constexpr std::string_view SHOWER_RAIN = "ShowerRain";
    static constexpr std::string_view NOTIFICATION_SERVICE = "NotificationService";
    static constexpr std::string_view OBSTACLE = "Obstacle";
    static constexpr std::string_view POOP = "Poop";
    static constexpr std::string_view RESOURCE_SERVICE = "ResourceService";
    static constexpr std::string_view RUNNER_COIN = "RunnerCoin";
    static constexpr std::string_view RUNNER_PLAYER = "RunnerPlayer";
    static constexpr std::string_view RUNNER_OBSTACLE = "RunnerObstacle";
    static constexpr std::string_view RUNNER_HIGH_OBSTACLE = "RunnerHighObstacle";
    static constexpr std::string_view RUNNER_LOW_OBSTACLE = "RunnerLowObstacle";
    static constexpr std::string_view RUNNER_TIME_MANAGER = "RunnerTimeManager";
    // PlayFadeOut in TlSceneManager looks for this tag first and falls back to a search by
    // component type.
    static constexpr std::string_view SCENE_CHANGER = "SceneChanger";
    // The text is "selectCircle", which does not follow from the constant's name.
    static constexpr std::string_view SELECTION_CIRCLE = "selectCircle";
    static constexpr std::string_view TERRAIN = "terrain";
    static constexpr std::string_view TRAINER_PROGRESS = "TrainerProgress";
    static constexpr std::string_view TOUCH_MOVER = "touchMover";
    static constexpr std::string_view WATER = "water";

    // Surfaces a tap does not send the dragon to.
    static constexpr std::array<std::string_view, 6> EXCLUDED_TARGET_SELECTION{DRAGON,   FOREST, COLLECTABLE,
                                                                               OBSTACLE, POOP,   BUILDING};
    // Surfaces the dragon does not walk onto.
    static constexpr std::array<std::string_view, 2> EXCLUDED_DRAGON_WALK{FOREST, BUILDING};

    // Exact match: "Obstacle" gives true, "RunnerObstacle" and "terrain" give false.
    static bool IsExcludedTargetSelection(std::string_view tag);
    // "forest" and "Building" give true; "Poop" gives false here, though it is excluded for taps.
    static bool IsExcludedDragonWalk(std::string_view tag);
};

} // namespace tolvane
