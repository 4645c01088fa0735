#pragma once

namespace engine {
class Widget;
}

namespace tolvane {

// Makes an interface element draggable with one finger; let go, it springs back to its place.
class ItemDragHandler {
public:
    static void Attach(engine::Widget& element);
};

} // namespace tolvane
