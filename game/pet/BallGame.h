#pragma once

namespace tolvane {

// What the home HUD asks of the ball game (the object tagged "FetchingBallGame"), which belongs to
// the mini-games above the HUD and implements this.
class BallGame {
public:
    virtual ~BallGame() = default;
    virtual void StartTrowingBall() = 0;
    virtual void StopThrowingBall() = 0;
};

} // namespace tolvane
