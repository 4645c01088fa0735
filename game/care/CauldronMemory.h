#pragma once
#include "game/care/FoodDescription.h"
#include "game/economy/Resource.h"

#include <string_view>
#include <vector>

namespace tolvane {

// What lies in the cauldron while the player cooks. The foods leave the wallet when they
// are thrown in; keeping them in the store as well means a game killed before they are
// eaten or given back returns them at the next visit instead of losing them.
// Stored as the foods' resource names joined by commas ("APPLE,FISH,APPLE").
class CauldronMemory {
public:
    static constexpr std::string_view CAULDRON_FOODS = "key_cauldron_foods";

    // Moves one unit of `food` from the wallet into the stored cauldron, which then holds
    // `foods`, in one commit.
    static void TakeFromWallet(Resource food, const std::vector<FoodDescription>& foods);
    // Empties the stored cauldron and puts `foods` back into the wallet in one commit.
    static void GiveBack(const std::vector<FoodDescription>& foods);
    // The foods were eaten: the stored cauldron is empty.
    static void Clear();
    // Gives back whatever a killed run left in the stored cauldron (names it does not know are dropped).
    static void ReturnLeftovers();
};

} // namespace tolvane
