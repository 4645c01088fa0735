#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tolvane {

// Which copy of a saved-game slot wins when the services report two versions of it.
// Every open of a slot resolves its conflicts with this one rule.
class SavedGameConflict {
public:
    using Bytes = std::vector<uint8_t>;

    // True keeps the base copy (the first version reported), false the unmerged one:
    // a missing copy loses; two numbers keep the greater (the base on a tie); where the
    // contents are not numbers, the base wins unless only the unmerged copy is a number.
    static bool KeepBase(const std::optional<Bytes>& base, const std::optional<Bytes>& unmerged);
    // The bytes as ASCII text read as a signed 32-bit decimal integer, if they are one.
    static std::optional<int32_t> ParseInt32(std::span<const uint8_t> bytes);
};

} // namespace tolvane
