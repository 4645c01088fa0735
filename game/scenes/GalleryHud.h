#pragma once

namespace engine {
class World;
}

namespace tolvane {

// The renderer gallery's sample HUD made of interface widgets: two need bars with icons, a radial timer,
// a tray of item icons and the button that opens the widget gallery.
class GalleryHud {
public:
    static void Build(engine::World& world);
    // Night dresses the cards in deep blue, day in white.
    static void SetNight(engine::World& world, bool night);
};

} // namespace tolvane
