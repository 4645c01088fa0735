/*
 * Typed access to the engine's preferences, adding the types stored in another form: booleans as
 * the integers 0 and 1; longs, vectors and colours as text. The plain setters and deleteKey flush
 * at once, while the NoFlush variants leave that to the caller, so several writes can share one
 * flush().
 */
#include "game/core/TLMemory.h"

#include "engine/store/KeyValueStore.h"
#include "game/core/Colors.h"
#include "game/core/StoreEncodings.h"

#include <algorithm>
#include <cmath>

namespace tolvane {

using engine::Prefs;

void TLMemory::setFloat(std::string_view key, float value) {
    Prefs().SetFloat(key, value);
    Prefs().Flush();
}
void TLMemory::setInt(std::string_view key, int32_t value) {
    Prefs().SetInt(key, value);
    Prefs().Flush();
}
void TLMemory::setIntNoFlush(std::string_view key, int32_t value) { Prefs().SetInt(key, value); }
void TLMemory::setStringNoFlush(std::string_view key, std::string_view value) { Prefs().SetString(key, value); }
void TLMemory::setString(std::string_view key, std::string_view value) {
    Prefs().SetString(key, value);
    Prefs().Flush();
}
// Reads, adds and writes back with a flush; a missing key counts as 0.
void TLMemory::updateFloat(std::string_view key, float increase) {
    setFloat(key, Prefs().GetFloat(key, 0.0f) + increase);
}
// The sum is taken unsigned because signed overflow is undefined in C++: 2147483647 plus 1 is
// stored as -2147483648.
void TLMemory::updateInt(std::string_view key, int32_t increase) {
    // Wraps like the 32-bit integer it is; callers that must not wrap clamp first.
    setInt(key, int32_t(uint32_t(Prefs().GetInt(key, 0)) + uint32_t(increase)));
}

float TLMemory::getFloat(std::string_view key, float def) { return Prefs().GetFloat(key, def); }
float TLMemory::getFloatIn(std::string_view key, float lo, float hi, float def) {
    const float v = Prefs().GetFloat(key, def);
    // NaN would pass through clamp unchanged, so a value that is not finite gives def instead;
    // infinity gives def too, not hi. A missing key's def goes through the clamp like a stored
    // value. lo must not exceed hi.
    return std::isfinite(v) ? std::clamp(v, lo, hi) : def;
}
int32_t TLMemory::getInt(std::string_view key, int32_t def) { return Prefs().GetInt(key, def); }
std::string TLMemory::getString(std::string_view key, std::string_view def) { return Prefs().GetString(key, def); }
bool TLMemory::hasKey(std::string_view key) { return Prefs().HasKey(key); }
void TLMemory::deleteKey(std::string_view key) {
    Prefs().DeleteKey(key);
    Prefs().Flush();
}
void TLMemory::flush() { Prefs().Flush(); }

// Only 1 reads as true; a stored 2 is false.
bool TLMemory::getBool(std::string_view key) { return Prefs().GetInt(key, 0) == 1; }
// def stands in for a missing key only: a stored integer other than 1 gives false even when def is
// true.
bool TLMemory::getBool(std::string_view key, bool def) {
    if (!Prefs().HasKey(key)) return def;
    return Prefs().GetInt(key, 0) == 1;
}
void TLMemory::setBool(std::string_view key, bool value) { setInt(key, value ? 1 : 0); }
void TLMemory::setBoolNoFlush(std::string_view key, bool value) { Prefs().SetInt(key, value ? 1 : 0); }

// Longs are kept as text, so a value that does not parse as a 64-bit number gives def, just like a
// missing key.
int64_t TLMemory::getLong(std::string_view key, int64_t def) {
    if (!Prefs().HasKey(key)) return def;
    return StoreEncodings::TextToLong(Prefs().GetString(key)).value_or(def);
}
void TLMemory::setLong(std::string_view key, int64_t value) {
    setLongNoFlush(key, value);
    Prefs().Flush();
}
void TLMemory::setLongNoFlush(std::string_view key, int64_t value) {
    Prefs().SetString(key, StoreEncodings::LongToText(value));
}

// def covers a missing key and text that is not Base64; Base64 of the wrong shape comes back as
// (0, 0, 0), so the two kinds of bad data give different results.
glm::vec3 TLMemory::getVector3(std::string_view key, const glm::vec3& def) {
    if (!Prefs().HasKey(key)) return def;
    return StoreEncodings::TextToPosition(Prefs().GetString(key), def);
}
void TLMemory::setVector3(std::string_view key, const glm::vec3& value) {
    setVector3NoFlush(key, value);
    Prefs().Flush();
}
void TLMemory::setVector3NoFlush(std::string_view key, const glm::vec3& value) {
    Prefs().SetString(key, StoreEncodings::PositionToText(value));
}

// A missing key and an undecodable text both read as an empty list, so the caller cannot tell them
// apart.
std::vector<glm::vec3> TLMemory::getVector3List(std::string_view key) {
    if (!Prefs().HasKey(key)) return {};
    return StoreEncodings::TextToPositions(Prefs().GetString(key));
}
void TLMemory::setVector3List(std::string_view key, std::span<const glm::vec3> positions) {
    // An empty list removes the key instead of storing a bare kind byte; getVector3List reads the
    // missing key back as empty, so the round trip holds.
    if (positions.empty())
        Prefs().DeleteKey(key);
    else
        Prefs().SetString(key, StoreEncodings::PositionsToText(positions));
    Prefs().Flush();
}

engine::Color TLMemory::getColor(std::string_view key, const engine::Color& def) {
    const std::string text = Prefs().GetString(key);
    // def is used only for empty text; any other text goes to Colors::stringToColor, and its
    // result is returned as it is.
    if (text.empty()) return def;
    return Colors::stringToColor(text);
}
// Goes through setString, so the colour is flushed at once.
void TLMemory::setColor(std::string_view key, const engine::Color& value) {
    setString(key, Colors::colorToString(value));
}

} // namespace tolvane
