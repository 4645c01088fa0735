/*
 * Keeps values in one ordered map from key to variant, whose transparent comparator lets lookups
 * take a string_view without building a string. A write replaces what the key held, its type
 * included, so HasKey can be true while a typed getter answers its default.
 */
#include "engine/store/MemoryStore.h"

namespace engine {

int32_t MemoryStore::GetInt(std::string_view key, int32_t def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    // Nothing is converted: get_if gives null for another type, so a key written by SetFloat reads
    // as def here.
    if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
    return def;
}

float MemoryStore::GetFloat(std::string_view key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return def;
}

std::string MemoryStore::GetString(std::string_view key, std::string_view def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(def);
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(def);
}

bool MemoryStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemoryStore::SetInt(std::string_view key, int32_t value) { values_.insert_or_assign(std::string(key), value); }
void MemoryStore::SetFloat(std::string_view key, float value) { values_.insert_or_assign(std::string(key), value); }
void MemoryStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}

void MemoryStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryStore::DeleteAll() { values_.clear(); }

// The map iterates in key order, which gives the sorting the interface asks for.
std::vector<KeyValueStore::Entry> MemoryStore::Entries() const { return {values_.begin(), values_.end()}; }

bool MemoryStore::Flush() {
    ++flushes_;
    return true;
}

} // namespace engine
