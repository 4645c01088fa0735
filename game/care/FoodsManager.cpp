/*
 * Holds the price, picture, model and nutrition values of the foods in one map keyed by resource.
 * The map is filled by hand-written rows on the first request and is read-only afterwards. Lookups
 * for a single food go through the same map and hand back a copy.
 */
#include "game/care/FoodsManager.h"

#include "game/core/Translations.h"

namespace tolvane {

namespace {

// Fills one entry from a row. The price is a pair of currency and amount, with the currency fixed
// to coins here, and the title is derived from the resource's own name, so a row has no title to
// keep in step.
FoodDescription Make(Resource resource, const char* icon, const char* model, int32_t coins, float kcal, float filling) {
    FoodDescription d;
    d.resource = resource;
    d.prize = {Resource::COINS, coins};
    d.sprite = icon;
    d.title = Translations::KeyOf(Translations::resources(), ResourceName(resource));
    d.kcal = kcal;
    d.filling = filling;
    d.prefabPath = model;
    return d;
}

std::map<Resource, FoodDescription> Build() {
    std::map<Resource, FoodDescription> t;
    // The key is taken from the entry itself, so the two can't disagree. emplace keeps the first
    // entry for a key, so a second row for the same resource would be ignored silently.
    auto add = [&t](FoodDescription d) { t.emplace(d.resource, std::move(d)); };
    // The numbers in a row are coins, kcal and filling: an apple costs 15 coins and has 50 kcal
    // and a filling of 0.05.
    add(Make(Resource::APPLE, "icon-apple", "Food-Apple", 15, 50.0f, 0.05f));
    add(Make(Resource::AVOCADO, "icon-avocado", "Food-Avocado", 150, 150.0f, 0.1f));
    add(Make(Resource::BEEF_STEAK, "icon-steak", "Food-BeefSteak", 60, 600.0f, 0.35f));
    add(Make(Resource::CAKE, "icon-cake", "Food-Cake", 40, 1000.0f, 0.1f));
    add(Make(Resource::CHEESE, "icon-cheese", "Food-Cheese", 30, 100.0f, 0.1f));
    add(Make(Resource::CHICKEN_THIGH, "icon-chicken-thigh", "Food-ChickenThigh", 65, 500.0f, 0.2f));
    add(Make(Resource::DONUTS, "icon-donut", "Food-Donuts", 35, 350.0f, 0.1f));
    add(Make(Resource::FISH, "icon-fish", "Food-Fish", 40, 300.0f, 0.1f));
    add(Make(Resource::HAMBURGER, "icon-hamburger", "Food-Hamburger", 75, 750.0f, 0.25f));
    add(Make(Resource::HAMBURGER_STEAK, "icon-hamburger-steak", "Food-HamburgerSteak", 65, 500.0f, 0.2f));
    add(Make(Resource::HAM_EGG, "icon-ham-egg", "Food-HamEgg", 50, 350.0f, 0.175f));
    add(Make(Resource::ICE_CREAM, "icon-icecream", "Food-IceCream", 40, 200.0f, 0.125f));
    add(Make(Resource::MEAT_WITH_BONE, "icon-meat-with-bone", "Food-Meat_With_Bone", 85, 650.0f, 0.425f));
    add(Make(Resource::MILK, "icon-milk", "Food-Milk", 35, 100.0f, 0.1f));
    add(Make(Resource::PUMPKIN, "icon-pumpkin", "Food-Pumpkin", 45, 125.0f, 0.15f));
    add(Make(Resource::SAUSAGE, "icon-sausage", "Food-Sausage", 50, 350.0f, 0.175f));
    add(Make(Resource::WAFFLE, "icon-waffle", "Food-Waffle", 60, 400.0f, 0.125f));
    add(Make(Resource::WATERMELON, "icon-watermelon", "Food-Watermelon", 50, 150.0f, 0.15f));
    add(Make(Resource::WIENER, "icon-wiener", "Food-Wiener", 55, 170.0f, 0.15f));
    return t;
}

} // namespace

// The local static is built once, at the first call, and lives until the program ends, so callers
// may keep the reference.
const std::map<Resource, FoodDescription>& FoodsManager::Table() {
    static const std::map<Resource, FoodDescription> table = Build();
    return table;
}

FoodDescription FoodsManager::GetFoodDescription(Resource resource) {
    const auto& t = Table();
    auto it = t.find(resource);
    if (it == t.end()) return FoodDescription{};
    return it->second;
}

} // namespace tolvane
