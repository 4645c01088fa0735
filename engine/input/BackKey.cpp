/*
 * Remembers a single pending release in file-level variables, so a newer release replaces one not
 * yet asked about.
 */
#include "engine/input/BackKey.h"

#include "engine/core/Time.h"

#include <cstdint>

namespace engine {

namespace {
bool pending = false;
double releasedAt = 0.0;
uint64_t releasedInFrame = 0;
constexpr double kFreshSeconds = 0.25;
constexpr uint64_t kFreshFrames = 1;
} // namespace

void BackKey::Release() {
    pending = true;
    releasedAt = Time::unscaledTime();
    releasedInFrame = Time::frameCount();
}

bool BackKey::ConsumeRelease() {
    if (!pending) return false;
    pending = false;
    // Passing either limit is enough: after a frame lasting 2 seconds the release is one frame old
    // and still counts.
    return Time::frameCount() - releasedInFrame <= kFreshFrames ||
           Time::unscaledTime() - releasedAt <= kFreshSeconds;
}

void BackKey::Clear() { pending = false; }

} // namespace engine
