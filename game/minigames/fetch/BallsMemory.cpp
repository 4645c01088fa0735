/*
 * Translates between balls and their numeric ids, and keeps the active ball and the purchases in
 * TLMemory. The active ball is one stored id, while a purchase is a flag under a key ending in the
 * ball's name, so changing an id or a name cuts saved data loose.
 */
#include "game/minigames/fetch/BallsMemory.h"

#include "game/core/TLMemory.h"

namespace tolvane {

int32_t BallsMemory::getBallId(Balls ball) {
    switch (ball) {
    case Balls::SOCCER: return BALL_SOCCER;
    case Balls::BOMB: return BALL_BOMB;
    case Balls::EYE: return BALL_EYE;
    case Balls::SPIKE: return BALL_SPIKE;
    case Balls::YOYO: return BALL_YOYO;
    case Balls::WHEEL: return BALL_WHEEL;
    default: return BALL_BASIC;
    }
}

// Must stay the mirror of getBallId: a ball left out here would be saved and then read back as
// basic.
Balls BallsMemory::getBallType(int32_t id) {
    switch (id) {
    case BALL_SOCCER: return Balls::SOCCER;
    case BALL_BOMB: return Balls::BOMB;
    case BALL_EYE: return Balls::EYE;
    case BALL_SPIKE: return Balls::SPIKE;
    case BALL_YOYO: return Balls::YOYO;
    case BALL_WHEEL: return Balls::WHEEL;
    default: return Balls::BASIC;
    }
}

Balls BallsMemory::getActiveBall() { return getBallType(TLMemory::getInt(ACTIVE_BALL_KEY_BASE, BALL_BASIC)); }

void BallsMemory::setActiveBall(Balls ball) { TLMemory::setInt(ACTIVE_BALL_KEY_BASE, getBallId(ball)); }

std::string BallsMemory::BoughtKey(Balls ball) { return std::string(BALL_KEY_BASE) + std::string(BallName(ball)); }

void BallsMemory::buyBall(Balls ball) { TLMemory::setBool(BoughtKey(ball), true); }

bool BallsMemory::isBought(Balls ball) {
    if (getBallId(ball) == BALL_BASIC) return true;
    return TLMemory::getInt(BoughtKey(ball), 0) == 1;
}

} // namespace tolvane
