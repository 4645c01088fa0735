#pragma once
#include <cstdint>

namespace tolvane {

// The one tap guard every button handler applies first: a press within 50 ms of
// the last accepted press, on any button, is ignored (a double tap acts once).
class DelayedTouch {
public:
    static constexpr int64_t delay = 50;

    // True while now - delay < the last accepted touch.
    static bool CannotTouch();
    static void UpdateTouchTime();

    // `if (!DelayedTouch::TryTouch()) return;` at the top of a handler.
    static bool TryTouch();

    // Forget the last touch (a fresh run; tests).
    static void Reset();
};

} // namespace tolvane
