#pragma once

namespace engine {

// How a push given to a rigid body counts: a force over the step (mass matters), an acceleration over
// the step (mass ignored), an instant impulse (mass matters), or an instant change of velocity.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

} // namespace engine
