#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// The persistent key-value store every saved value of the game lives in.
// Reads come from memory; Set* writes take effect at once and become durable
// on Flush() (the app also flushes on pause and quit). A missing key, or a key
// holding another type, reads as the caller's default.
class KeyValueStore {
public:
    // Value kinds as stored (also the `type` column of the SQLite table).
    enum class Type : int { Int = 0, Float = 1, Text = 2 };
    // One stored value; the variant's index is its Type.
    using Value = std::variant<int32_t, float, std::string>;
    using Entry = std::pair<std::string, Value>;

    virtual ~KeyValueStore() = default;

    virtual int32_t GetInt(std::string_view key, int32_t def = 0) const = 0;
    virtual float GetFloat(std::string_view key, float def = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view def = {}) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;

    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Makes every write so far durable. Returns false when it could not
    // (the writes stay in memory and are retried by the next flush).
    virtual bool Flush() = 0;

    // Every key with its value, sorted by key (the store dump and support tools).
    virtual std::vector<Entry> Entries() const = 0;

    static Type TypeOf(const Value& v) { return Type(v.index()); }
};

// The process-wide store the game's memory classes read and write.
// The app installs the SQLite store at start; tests install a MemoryStore.
KeyValueStore& Prefs();
// Installs the store Prefs() returns (nullptr goes back to a memory-only one).
void SetPrefs(KeyValueStore* store);

} // namespace engine
