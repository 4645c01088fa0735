#include "engine/input/BackKey.h"

#include "engine/core/Time.h"

namespace engine {

namespace {
bool pending = false;
double releasedAt = 0.0;
constexpr double kFreshSeconds = 0.25;
} // namespace

void BackKey::Release() {
    pending = true;
    releasedAt = Time::unscaledTime();
}

bool BackKey::ConsumeRelease() {
    if (!pending) return false;
    pending = false;
    return Time::unscaledTime() - releasedAt <= kFreshSeconds;
}

void BackKey::Clear() { pending = false; }

} // namespace engine
