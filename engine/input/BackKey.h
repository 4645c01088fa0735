#pragma once

namespace engine {

// The device's back key (Android back, Escape on a desktop). The platform reports each release;
// the scene's controller asks once per frame whether one just happened. A release nobody asks
// about within a quarter of a second is forgotten, so it never fires in a later scene.
class BackKey {
public:
    static void Release();
    // True once per release, while it is fresh.
    static bool ConsumeRelease();
    static void Clear();
};

} // namespace engine
