/*
 * Reads a first-edition dragon from the staging keys into a plain record, building each key
 * through TolvaneDataProcessor so that reader and key format stay together.
 */
#include "game/menu/OldTolvaneData.h"

#include "game/care/ElementsHelper.h"
#include "game/core/TLMemory.h"
#include "game/menu/TolvaneDataProcessor.h"

namespace tolvane {

OldTolvaneData OldTolvaneData::Read() {
    using P = TolvaneDataProcessor;
    OldTolvaneData data;
    data.hasDragon = TLMemory::getBool(P::CreateKey("hasDragon"));
    // The flag decides everything: without it, leftover values under the other keys are not looked
    // at.
    if (!data.hasDragon) return data;
    data.name = TLMemory::getString(P::CreateKey("name"));
    data.age = TLMemory::getLong(P::CreateKey("age"));
    data.coins = TLMemory::getInt(P::CreateKey("coins"));
    data.skin.colorBase = TLMemory::getInt(P::CreateKey("skinBase"));
    data.skin.colorParts = TLMemory::getInt(P::CreateKey("skinParts"));
    data.element = ElementsHelper::stringToElement(TLMemory::getString(P::CreateKey("element")));
    return data;
}

} // namespace tolvane
