#pragma once
#include "engine/store/KeyValueStore.h"

#include <iosfwd>
#include <string>

namespace engine {

// Writes every key of the store, one per line sorted by key, as
// `key<TAB>type<TAB>value` with type int, float or text, for players' support and
// outside tools. Backslash, tab, newline and carriage return in keys and texts are
// written as \\ \t \n \r so that every entry stays on its line.
void DumpStore(const KeyValueStore& store, std::ostream& out);

// The text a float is dumped as: the shortest form that reads back to the same value.
std::string FormatStoredFloat(float value);

} // namespace engine
