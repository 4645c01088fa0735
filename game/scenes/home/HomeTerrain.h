#pragma once
#include "game/scenes/home/HomeLayout.h"

namespace tolvane {

// The shape of the home's ground from its layout: rolling hills around, a flat clearing for the
// dragon, the sunken ball field and the lake's hollow.
class HomeTerrain {
public:
    explicit HomeTerrain(const HomeLayout& layout) : layout_(&layout) {}
    float HeightAt(float x, float z) const;
    // 0 on open ground .. 1 in the middle of a lake.
    float LakeDepthFactor(float x, float z) const;

private:
    const HomeLayout* layout_;
};

} // namespace tolvane
