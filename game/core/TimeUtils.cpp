/*
 * Sets one shared engine time scale to a fixed value, so repeated accelerations don't multiply.
 */
#include "game/core/TimeUtils.h"

#include "engine/core/Time.h"

namespace tolvane {

void TimeUtils::AccelerateFetchBall() { engine::Time::setTimeScale(FETCH_BALL_ACCELERATION); }
void TimeUtils::ResetTimeAccelerations() { engine::Time::setTimeScale(DEFAULT_TIME); }

} // namespace tolvane
