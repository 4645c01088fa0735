#pragma once

namespace engine {

// The device's back key (Android back, Escape on a desktop). The platform reports each release;
// the scene's controller asks once per frame whether one just happened. A release nobody asks
// about by the end of the next frame, and within a quarter of a second, is forgotten, so it never
// fires in a later scene. One slow frame (a scene loading, a busy phone) does not lose it.
class BackKey {
public:
    static void Release();
    // True once per release, while it is fresh.
    static bool ConsumeRelease();
    static void Clear();
};

} // namespace engine
