#pragma once
#include "engine/core/Component.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace tolvane {

// The cracks on the egg's shell: a few zigzag lines on the side facing the player that grow with every
// tap, glowing warm from inside, so each tap visibly brings the hatch closer. Sits on the shell object.
class EggCracks : public engine::Component {
public:
    static constexpr int CRACKS = 3;
    static constexpr int STEPS = 12; // segments of each crack
    static constexpr int SEGMENTS = CRACKS * STEPS;
    // Segment objects are named "EggCrack-0", "EggCrack-1"... in the order they appear.
    static constexpr std::string_view SEGMENT_PREFIX = "EggCrack-";

    std::uint32_t seed = 11;

    void Start() override;
    // Shows as many segments as `taps` of `tapsToHatch` earn (all of them at the hatch).
    void Show(int taps, int tapsToHatch);
    // The segments a number of taps shows.
    static int SegmentsFor(int taps, int tapsToHatch);

private:
    void Build();
    std::vector<engine::GameObject*> segments_;
    int shown_ = 0;
};

} // namespace tolvane
