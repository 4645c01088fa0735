#pragma once
#include "game/care/Elements.h"

#include <string_view>

namespace tolvane {

// What the game knows about elements: names, the arena's gem colours, who beats whom, icons and sounds.
class ElementsHelper {
public:
    // The member named exactly so ("FIRE"); NONE for any other text, lower case included.
    static Elements stringToElement(std::string_view elementName);
    // The arena's gem numbers: 0 ICE, 1 FIRE, 2 AIR, 3 THUNDER, 4 EARTH, 5 WATER; anything else FIRE.
    static Elements gemNrToElement(int gemNr);
    // True when the defender is weak to the attacker (WATER beats FIRE, FIRE beats POISON, ...).
    static bool IsWeakness(Elements attackingElement, Elements defendingElement);
    // The element's icon ("elements_fire"); empty for NONE.
    static std::string_view GetFileName(Elements element);
    // The element's sound clip ("elements/fire"); empty for NONE.
    static std::string_view GetSoundFilePath(Elements element);
};

} // namespace tolvane
