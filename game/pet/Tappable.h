#pragma once

namespace tolvane {

// A scene object that reacts when the player taps it (the dragon, a nest stick); the tap router finds
// it on the tapped object or its parents.
class Tappable {
public:
    virtual ~Tappable() = default;
    virtual void OnTapped() = 0;
};

} // namespace tolvane
