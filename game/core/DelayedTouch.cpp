#include "game/core/DelayedTouch.h"

#include "game/core/RunClock.h"

namespace tolvane {

namespace {
// No touch yet: the monotonic clock starts near 0, so "0" would block the first 50 ms of a run.
bool touched = false;
int64_t lastTouch = 0;
} // namespace

bool DelayedTouch::CannotTouch() { return touched && RunClock::NowMs() - delay < lastTouch; }

void DelayedTouch::UpdateTouchTime() {
    touched = true;
    lastTouch = RunClock::NowMs();
}

bool DelayedTouch::TryTouch() {
    if (CannotTouch()) return false;
    UpdateTouchTime();
    return true;
}

void DelayedTouch::Reset() {
    touched = false;
    lastTouch = 0;
}

} // namespace tolvane
