#pragma once
#include <cstdint>

namespace tolvane {

// The HUD's trainer ring as the trainer rules see it.
class TrainerRing {
public:
    virtual ~TrainerRing() = default;
    // A level was gained: show the new level with an empty bar.
    virtual void ResetRing(int32_t level) = 0;
    // Fill towards `exp` out of `threshold`.
    virtual void UpdateRing(int32_t level, int32_t threshold, int32_t exp) = 0;
};

} // namespace tolvane
