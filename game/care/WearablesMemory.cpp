/*
 * Keeps the dresser's state in TLMemory under keys made of a prefix and a name. Ownership is one
 * bool per item; the worn and tried-on items are one item name per body part, so a new choice
 * replaces the old one. Ownership and choice are independent: Select and TryItem don't check
 * IsBought.
 */
#include "game/care/WearablesMemory.h"

#include "game/core/TLMemory.h"
#include "game/core/Utils.h"

namespace tolvane {

namespace {
WearableId Read(const std::string& key) {
    // A key that was never written is the normal empty case and returns before the log line, which
    // is kept for stored names that don't parse.
    if (!TLMemory::hasKey(key)) return WearableId::NONE;
    const std::string name = TLMemory::getString(key, WearableIdName(WearableId::NONE));
    if (const auto id = ParseWearableId(name)) return *id;
    Utils::Log("No item of type: " + name);
    return WearableId::NONE;
}
} // namespace

std::string WearablesMemory::BoughtKey(WearableId id) {
    return std::string(BOUGHT_MEM) + std::string(WearableIdName(id));
}
std::string WearablesMemory::SelectedKey(WearableType type) {
    return std::string(SELECTED_MEM) + std::string(WearableTypeName(type));
}
std::string WearablesMemory::TriedKey(WearableType type) {
    return std::string(TRIED_MEM) + std::string(WearableTypeName(type));
}

void WearablesMemory::Buy(WearableId id) { TLMemory::setBool(BoughtKey(id), true); }
bool WearablesMemory::IsBought(WearableId id) { return TLMemory::getBool(BoughtKey(id), false); }

void WearablesMemory::Select(WearableId id, WearableType type) {
    TLMemory::setString(SelectedKey(type), WearableIdName(id));
}
WearableId WearablesMemory::GetSelected(WearableType type) { return Read(SelectedKey(type)); }

void WearablesMemory::TryItem(WearableId id, WearableType type) {
    TLMemory::setString(TriedKey(type), WearableIdName(id));
}
WearableId WearablesMemory::GetTriedOn(WearableType type) { return Read(TriedKey(type)); }

void WearablesMemory::ResetTriedOn() {
    for (WearableType type : kWearableTypes) TLMemory::deleteKey(TriedKey(type));
    TLMemory::flush();
}

// Leaves the tried-on keys alone; ResetTriedOn clears those.
void WearablesMemory::Reset() {
    for (std::string_view name : kWearableIdNames) TLMemory::deleteKey(std::string(BOUGHT_MEM) + std::string(name));
    for (WearableType type : kWearableTypes) TLMemory::deleteKey(SelectedKey(type));
    TLMemory::flush();
}

// Removes ownership only; an item still selected stays selected.
void WearablesMemory::Destroy(WearableId id) { TLMemory::deleteKey(BoughtKey(id)); }
void WearablesMemory::Destroy(WearableType type) { TLMemory::deleteKey(SelectedKey(type)); }

} // namespace tolvane
