#pragma once
#include "game/care/Elements.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tolvane {

// Reads a first-edition snapshot (the JSON text in its saved-game slot) into the
// staging keys the import reads. A snapshot that cannot be read as a whole writes
// nothing: every value is read and checked before the first key is written.
class TolvaneDataProcessor {
public:
    static constexpr std::string_view KEY_PREFIX = "tlXXrestXXval-";
    // Slot contents past these limits are not a snapshot the first edition wrote.
    static constexpr size_t MAX_SNAPSHOT_BYTES = 1 << 20;
    static constexpr int MAX_NESTING = 64;

    // One potion of the first edition's skin table and the colours it gave.
    struct SkinPotion {
        std::string_view key;
        bool fromStats; // the colours come from the dragon's own stats
        int32_t base;
        int32_t parts;
    };

    // The slot's bytes as the first edition wrote them: ASCII text holding one JSON object.
    // Nothing (no bytes, not JSON, not an object, too big or too deep) gives no root.
    static std::optional<nlohmann::json> ParseSlot(std::span<const uint8_t> bytes);
    // ParseSlot, then Process.
    static bool ProcessSlot(std::span<const uint8_t> bytes);

    // Applies a parsed snapshot to the staging keys; tells whether it holds a dragon.
    // No root, no `pet` or a `pet_age` that is not a 64-bit decimal integer: false, nothing written.
    static bool Process(const nlohmann::json* root);
    // Parts colour in the upper 32 bits, base colour in the lower.
    static uint64_t RestoreSkinColor(const nlohmann::json& pet, const nlohmann::json* potions);
    static Elements ToElements(std::string_view text);
    static std::string CreateKey(std::string_view name);
    // The trainer data of a snapshot is not brought over.
    static void RestoreTrainer(const nlohmann::json&) {}

    // A birth time read as the first edition stored it: a JSON integer, or text of a decimal integer.
    static std::optional<int64_t> ReadAge(const nlohmann::json& value);

private:
    static bool RestorePet(const nlohmann::json& pet);
    static void RestoreUser(const nlohmann::json* user);
    static void RestoreElement(const nlohmann::json& pet);
};

} // namespace tolvane
