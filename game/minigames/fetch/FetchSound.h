#pragma once
#include <array>
#include <string_view>

namespace tolvane {

// The ball game's sounds, made by the synthesiser: the throw and each ball's own landing.
class FetchSound {
public:
    static constexpr std::string_view THROW = "fetch/throw";
    // By ball, in the enumeration's order.
    static constexpr std::array<std::string_view, 7> LANDINGS{
        "fetch/land-basic", "fetch/land-soccer", "fetch/land-eye", "fetch/land-yoyo",
        "fetch/land-wheel", "fetch/land-spike",  "fetch/land-bomb"};

    // Adds the clips' makers to the sound library (once); each is made on first use.
    static void RegisterClips();
};

} // namespace tolvane
