#pragma once
#include <string_view>

namespace tolvane {

// Developer settings of the ball game: the throw speed option (1..6), offered only with --debug.
class GameDebugOptions {
public:
    static constexpr std::string_view BALL_SPEED_KEY = "tl2XXdbgXXballXXspeed";
    static constexpr int DEFAULT_BALL_SPEED = 5;

    // The stored option; anything outside 1..6 reads as the default.
    static int GetBallSpeed();
    static void SetBallSpeed(int option);
};

} // namespace tolvane
