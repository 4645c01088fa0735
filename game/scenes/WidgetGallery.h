#pragma once

namespace engine {
class GameObject;
class World;
}

namespace tolvane {

// A developer panel with one of every interface widget wired to a status line, for screenshots and for
// the scenarios that press, drag, scroll and type through them. The renderer's gallery opens it with its
// "Widgets" button; --scene WidgetGallery shows it alone.
class WidgetGallery {
public:
    static constexpr const char* kName = "WidgetGallery";
    static constexpr const char* kTemplate = "ui/WidgetGallery";
    static constexpr const char* kPanelName = "WidgetGalleryPanel";

    // Registers the panel's template and the scene that shows only the panel.
    static void Register();
    // Opens the panel unless it is open already; returns it.
    static engine::GameObject* Open(engine::World& world);
    // The template: the panel with its close button, built on a fresh object.
    static void BuildPanel(engine::GameObject& object);
};

} // namespace tolvane
