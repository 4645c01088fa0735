#pragma once
#include "engine/store/KeyValueStore.h"

#include <map>
#include <variant>

namespace engine {

// A store that lives in memory only: the unit tests' store, and the fallback
// before the app has opened its database.
class MemoryStore : public KeyValueStore {
public:
    int32_t GetInt(std::string_view key, int32_t def = 0) const override;
    float GetFloat(std::string_view key, float def = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view def = {}) const override;
    bool HasKey(std::string_view key) const override;

    void SetInt(std::string_view key, int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Flush() override;
    std::vector<Entry> Entries() const override;

    // How many times Flush() was called: lets tests see which setters flush.
    int FlushCount() const { return flushes_; }
    const std::map<std::string, Value, std::less<>>& Values() const { return values_; }

private:
    std::map<std::string, Value, std::less<>> values_;
    int flushes_ = 0;
};

} // namespace engine
