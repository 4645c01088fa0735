#pragma once

namespace engine {
class World;
}

namespace tolvane {

// A developer screen with one of every interface widget wired to a status line, for screenshots and for
// the scenarios that press, drag, scroll and type through them. Open it with --scene WidgetGallery.
class WidgetGallery {
public:
    static constexpr const char* kName = "WidgetGallery";

    static void Register();
    // Adds the widget panel to the world (the scene builder; other developer scenes may add it too).
    static void Build(engine::World& world);
};

} // namespace tolvane
