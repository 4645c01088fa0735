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

    static void Register();
    static void Build(engine::World& world);
};

} // namespace tolvane
