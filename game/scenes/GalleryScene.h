#pragma once

namespace engine {
class World;
}

namespace tolvane {

// A developer scene that shows what the renderer can do: every primitive, the kinds of material, fog,
// the day and night skies and each particle effect. Not one of the game's scenes; open it with --scene Gallery.
class GalleryScene {
public:
    static constexpr const char* kName = "Gallery";
    // Seconds of game time the gallery spends in each of day and night before switching.
    static constexpr float kPhaseSeconds = 3.0f;

    // A second page: every food model on a picnic cloth, as the cauldron will see them.
    static constexpr const char* kFoodsName = "GalleryFoods";

    static void Register();
    static void Build(engine::World& world);
    static void BuildFoods(engine::World& world);
};

} // namespace tolvane
