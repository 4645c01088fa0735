#pragma once
#include "game/pet/DragonTouchMover.h"

#include <string_view>

namespace tolvane {

// The object templates of the home scene: the three dragons and the things the scene makes while it
// runs (droppings, markers, the campfire, the dream mist, puffs and sparkles).
class HomeTemplates {
public:
    static constexpr std::string_view BABY_DRAGON = "dragons/babyDragon";
    static constexpr std::string_view TEEN_DRAGON = "dragons/teenDragon";
    static constexpr std::string_view ADULT_DRAGON = "dragons/adultDragon";
    static constexpr std::string_view POOP = "home/poop";
    static constexpr std::string_view FART_SOUND = "home/fartSound";
    static constexpr std::string_view EVOLUTION_EFFECT = "home/evolutionEffect";
    static constexpr std::string_view SELECT_CIRCLE = DragonTouchMover::SELECT_CIRCLE;
    static constexpr std::string_view CAMPFIRE = "home/campfire";
    static constexpr std::string_view DREAMING_MIST = "home/dreamingMist";
    static constexpr std::string_view DUST = "home/dust";
    static constexpr std::string_view STICK_FLARE = "home/collectStickFlare";

    static void Register();
};

} // namespace tolvane
