#include "game/economy/ads/HouseAdFeature.h"

namespace tolvane {

namespace {
constexpr HouseAdFeature kFeatures[] = {
    {"houseAdArenaTitle", "houseAdArenaBody", "\xE2\x9A\x94\xEF\xB8\x8F", 0xC8463C},    // crossed swords
    {"houseAdRunnerTitle", "houseAdRunnerBody", "\xF0\x9F\x8F\x83", 0x3C9AD8},          // runner
    {"houseAdExplorerTitle", "houseAdExplorerBody", "\xF0\x9F\x97\xBA\xEF\xB8\x8F", 0x4AA35A},  // map
    {"houseAdBuildingTitle", "houseAdBuildingBody", "\xF0\x9F\x8F\xA1", 0xD89A3C},      // house
    {"houseAdDresserTitle", "houseAdDresserBody", "\xF0\x9F\x91\x91", 0x9B59B6},        // crown
    {"houseAdCaveTitle", "houseAdCaveBody", "\xF0\x9F\x92\x8E", 0x2EAFA6},              // gem
};
} // namespace

std::span<const HouseAdFeature> HouseAdFeature::All() { return kFeatures; }

} // namespace tolvane
