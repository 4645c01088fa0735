#pragma once

namespace tolvane {

// A range of two floats: the stage tables of height and weight.
struct MinMax {
    float min = 0.0f;
    float max = 0.0f;

    bool operator==(const MinMax&) const = default;
};

} // namespace tolvane
