#pragma once
#include <cstdint>
#include <string>
#include <string_view>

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
    static void updateFloat(std::string_view key, float increase);
    static void updateInt(std::string_view key, int32_t increase);

    static float getFloat(std::string_view key, float def = 0.0f);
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
};

} // namespace tolvane
