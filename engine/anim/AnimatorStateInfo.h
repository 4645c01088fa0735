#pragma once
#include <string_view>

namespace engine {

// What one layer of an animator is playing: the renderer poses a model from it, game code tests its name.
struct AnimatorStateInfo {
    int layer = 0;
    int state = -1; // index in the layer, -1 when nothing plays
    std::string_view name; // stays valid while the controller lives
    float normalizedTime = 0.0f; // 0 at the start, 1 after one pass; grows past 1 on later passes
    float length = 0.0f; // seconds of one pass at speed 1
    bool loop = false;

    bool IsName(std::string_view n) const { return state >= 0 && name == n; }
};

} // namespace engine
