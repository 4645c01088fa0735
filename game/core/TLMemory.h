#pragma once
#include "engine/render/Color.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// Typed access to the key-value store with the game's shared encodings.
// The set*/update* operations write and then flush at once, so a crash loses at
// most the change in progress; the *NoFlush forms are for the few writers that
// wait for the next flush.
class TLMemory {
public:
    static void setFloat(std::string_view key, float value);
    static void setInt(std::string_view key, int32_t value);
    static void setString(std::string_view key, std::string_view value);
    static void setIntNoFlush(std::string_view key, int32_t value);
    static void setStringNoFlush(std::string_view key, std::string_view value);
    static void updateFloat(std::string_view key, float increase);
    static void updateInt(std::string_view key, int32_t increase);

    static float getFloat(std::string_view key, float def = 0.0f);
    // A float that belongs in lo..hi: a non-finite stored value reads as `def`, any other is clamped.
    static float getFloatIn(std::string_view key, float lo, float hi, float def);
    static int32_t getInt(std::string_view key, int32_t def = 0);
    static std::string getString(std::string_view key, std::string_view def = {});
    static bool hasKey(std::string_view key);
    static void deleteKey(std::string_view key);
    static void flush();

    // Booleans are integers 1/0; only a stored 1 reads as true.
    static bool getBool(std::string_view key);
    static bool getBool(std::string_view key, bool def);
    static void setBool(std::string_view key, bool value);
    static void setBoolNoFlush(std::string_view key, bool value);

    // 64-bit integers and timestamps are decimal text; text that does not parse reads as the default.
    static int64_t getLong(std::string_view key, int64_t def = 0);
    static void setLong(std::string_view key, int64_t value);
    static void setLongNoFlush(std::string_view key, int64_t value);

    // Positions are Base64 text (see StoreEncodings). A missing key or text that is not
    // Base64 reads as the default; Base64 of the wrong shape reads as (0, 0, 0).
    static glm::vec3 getVector3(std::string_view key, const glm::vec3& def);
    static void setVector3(std::string_view key, const glm::vec3& value);
    static void setVector3NoFlush(std::string_view key, const glm::vec3& value);

    // Lists of positions. An empty list is never written: storing one removes the key,
    // so that the list reads back empty. Flushes in both cases.
    static std::vector<glm::vec3> getVector3List(std::string_view key);
    static void setVector3List(std::string_view key, std::span<const glm::vec3> positions);

    // Colours are 8 hex digits (see Colors); a missing or empty text reads as the default.
    static engine::Color getColor(std::string_view key, const engine::Color& def);
    static void setColor(std::string_view key, const engine::Color& value);
};

} // namespace tolvane
