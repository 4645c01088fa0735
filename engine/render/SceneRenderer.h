#pragma once
#include "engine/render/RenderFrame.h"

namespace engine {

class World;

// Turns the loaded scene into a RenderFrame: its main camera, light and render settings, the enabled mesh
// renderers inside the view, the live particles and the UI overlay.
class SceneRenderer {
public:
    // Fills `frame` (cleared first) for a picture of the given aspect ratio (width / height).
    static void Collect(const World& world, float aspect, RenderFrame& frame);
    // The UI's triangles drawn over the scene (nullptr: none). The UI keeps the batch alive.
    static void SetOverlay(const Batch2D* overlay);
    static const Batch2D* Overlay();
    // Puts RenderSettings::Current() back to the default day whenever a scene is unloaded. Installed at start-up;
    // call again after Scenes::Clear() (tests).
    static void ResetSettingsWhenScenesUnload();
    // How many renderers the last Collect left out because they were outside the view.
    static std::size_t LastCulled();
};

} // namespace engine
