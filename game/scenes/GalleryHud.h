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
};

} // namespace tolvane
