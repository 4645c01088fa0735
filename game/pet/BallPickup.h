#pragma once

namespace tolvane {

// The thrown ball of the fetch game (the object named "FetchingBall"): put in its picked-up state when
// the dragon's grab lands.
class BallPickup {
public:
    virtual ~BallPickup() = default;
    virtual void PickUp() = 0;
};

} // namespace tolvane
