/*
 * Holds the fixed table of features that house cards present and hands it out as a read-only view.
 */
#include "game/economy/ads/HouseAdFeature.h"

#include "game/core/Utils.h"
#include "game/core/UiTheme.h"

namespace tolvane {

namespace {
// A row's position is the feature index a session carries; the rotation takes its length from the
// table, so rows can be added freely.
constexpr HouseAdFeature kFeatures[] = {
    {TextKey("houseAd/arena.title"), TextKey("houseAd/arena.body"), "house-arena", 0xD9534A},
    {TextKey("houseAd/runner.title"), TextKey("houseAd/runner.body"), "house-runner", 0x3C9AD8},
    {TextKey("houseAd/explorer.title"), TextKey("houseAd/explorer.body"), "house-explorer", 0x3FA860},
    {TextKey("houseAd/building.title"), TextKey("houseAd/building.body"), "house-building", 0xE09A3A},
    {TextKey("houseAd/dresser.title"), TextKey("houseAd/dresser.body"), "house-dresser", 0x9B59B6},
    {TextKey("houseAd/cave.title"), TextKey("houseAd/cave.body"), "house-cave", UiTheme::TEAL_DARK},
};
} // namespace

std::span<const HouseAdFeature> HouseAdFeature::All() { return kFeatures; }

} // namespace tolvane
