/*
 * Answers questions about elements through fixed switches without state: gem number to element,
 * who beats whom, and the resource names for icon and sound. A value without a case falls to the
 * default of its switch.
 */
#include "game/care/ElementsHelper.h"

namespace tolvane {

Elements ElementsHelper::stringToElement(std::string_view elementName) { return ParseElement(elementName); }

// Gem numbers follow their own order, not the enum's: gem 0 is ICE while Elements 0 is FIRE, so a
// cast would give the wrong element. No gem gives POISON.
Elements ElementsHelper::gemNrToElement(int gemNr) {
    switch (gemNr) {
    case 0: return Elements::ICE;
    case 1: return Elements::FIRE;
    case 2: return Elements::AIR;
    case 3: return Elements::THUNDER;
    case 4: return Elements::EARTH;
    case 5: return Elements::WATER;
    default: return Elements::FIRE;
    }
}

// The seven pairs form one ring: FIRE, POISON, ICE, AIR, EARTH, THUNDER, WATER and back to FIRE,
// each beating the next.
bool ElementsHelper::IsWeakness(Elements attackingElement, Elements defendingElement) {
    switch (attackingElement) {
    case Elements::FIRE: return defendingElement == Elements::POISON;
    case Elements::ICE: return defendingElement == Elements::AIR;
    case Elements::AIR: return defendingElement == Elements::EARTH;
    case Elements::THUNDER: return defendingElement == Elements::WATER;
    case Elements::POISON: return defendingElement == Elements::ICE;
    case Elements::WATER: return defendingElement == Elements::FIRE;
    case Elements::EARTH: return defendingElement == Elements::THUNDER;
    default: return false;
    }
}

std::string_view ElementsHelper::GetFileName(Elements element) {
    switch (element) {
    case Elements::FIRE: return "elements_fire";
    case Elements::ICE: return "elements_ice";
    case Elements::AIR: return "elements_air";
    case Elements::THUNDER: return "elements_thunder";
    case Elements::POISON: return "elements_poison";
    case Elements::WATER: return "elements_water";
    case Elements::EARTH: return "elements_earth";
    default: return {};
    }
}

std::string_view ElementsHelper::GetSoundFilePath(Elements element) {
    switch (element) {
    case Elements::FIRE: return "elements/fire";
    case Elements::ICE: return "elements/ice";
    case Elements::AIR: return "elements/air";
    // This folder name differs from the element's, so paths can't be built from ElementName.
    case Elements::THUNDER: return "elements/electricity";
    case Elements::POISON: return "elements/poison";
    case Elements::WATER: return "elements/water";
    case Elements::EARTH: return "elements/earth";
    default: return {};
    }
}

} // namespace tolvane
