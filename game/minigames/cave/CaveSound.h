#pragma once
#include <array>
#include <string_view>

namespace tolvane {

// The cave's sounds, made by the synthesizer: the throw, pebbles knocking on rock and gold,
// splashes in the pool and the dragon's growls.
class CaveSound {
public:
    static constexpr std::string_view THROW = "cave/throw";
    static constexpr std::array<std::string_view, 3> HITS{"cave/hit-0", "cave/hit-1", "cave/hit-2"};
    static constexpr std::array<std::string_view, 2> SPLASHES{"cave/splash-0", "cave/splash-1"};
    static constexpr std::array<std::string_view, 3> GROWLS{"cave/growl-0", "cave/growl-1", "cave/growl-2"};

    // Adds the clips' makers to the sound library (once); each is made on first use.
    static void RegisterClips();
};

} // namespace tolvane
