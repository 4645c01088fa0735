#pragma once
#include <cstdint>
#include <string_view>

namespace tolvane {

// Whether the player was asked to rate the game and whether they did. The question waits
// three minutes after the dragon's birth, and never comes before there is a dragon.
class RatingMemory {
public:
    static constexpr std::string_view RATING_PANEL_SHOWN = "tl2XXratingXXshownXXTest01";
    static constexpr std::string_view RATING_DONE = "tl2XXratingXXdoneXXTest01";
    static constexpr int64_t RATING_DELAY = 180000;

    static bool EnoughTimeSinceDragonBorn();
    static bool IsRated();
    static bool WasRatingPanelShown();
    static void SetRatingPanelAsShown();
    static void Rate();
    static bool CanShowPanel();
    static bool ShouldShowRatingButton();
};

} // namespace tolvane
