/*
 * Turns the resource list into sorted shop offers: foods with a price are kept, their titles
 * translated, and the result ordered by title.
 */
#include "game/care/FoodOffers.h"

#include "engine/i18n/TextCollator.h"
#include "game/care/FoodsManager.h"
#include "game/core/Utils.h"

#include <algorithm>

namespace tolvane {

std::vector<ResourceItemConfig> FoodOffers::Build(const std::vector<ResourceConfig>& configs,
                                                  std::string_view languageCode) {
    std::vector<ResourceItemConfig> offers;
    for (const ResourceConfig& c : configs) {
        if (c.type != ResourceType::FOOD) continue;
        const FoodDescription d = FoodsManager::GetFoodDescription(c.resource);
        if (d.prize.quantity <= 0) {
            Utils::Log("----> food resource=" + std::string(ResourceName(c.resource)) + " doesn't have prize");
            continue;
        }
        offers.push_back({d.prize, c.resource, Utils::Translate(d.title), d.sprite, d.prefabPath});
    }
    const engine::TextCollator collator(languageCode);
    // Titles are already translated here, so the order follows what the player reads. The stable
    // sort keeps foods with equal titles in the order of `configs`.
    std::stable_sort(offers.begin(), offers.end(), [&](const ResourceItemConfig& a, const ResourceItemConfig& b) {
        return collator.Less(a.title, b.title);
    });
    return offers;
}

} // namespace tolvane
