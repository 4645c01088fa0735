#pragma once
#include "game/minigames/fetch/Balls.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tolvane {

// Which balls the player owns and which one the fetching game throws. Each ball has a numeric id
// (its own order, not the enumeration's) that the shop and the stored active ball use.
class BallsMemory {
public:
    static constexpr int32_t ID_BASE = 102030000;
    static constexpr int32_t BALL_BASIC = 102030001;
    static constexpr int32_t BALL_SOCCER = 102030002;
    static constexpr int32_t BALL_BOMB = 102030003;
    static constexpr int32_t BALL_EYE = 102030004;
    static constexpr int32_t BALL_SPIKE = 102030005;
    static constexpr int32_t BALL_YOYO = 102030006;
    static constexpr int32_t BALL_WHEEL = 102030007;

    static constexpr std::string_view ACTIVE_BALL_KEY_BASE = "active-throwable-balls-type";
    static constexpr std::string_view BALL_KEY_BASE = "bought-throwable-balls-type-";

    // The ball in use; a stored id that is no known ball's reads as BASIC.
    static Balls getActiveBall();
    static void setActiveBall(Balls ball);
    // BASIC for any value that is no ball.
    static int32_t getBallId(Balls ball);
    static Balls getBallType(int32_t id);
    static void buyBall(Balls ball);
    // The basic ball is always owned.
    static bool isBought(Balls ball);

    static std::string BoughtKey(Balls ball);
};

} // namespace tolvane
