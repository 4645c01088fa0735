#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// The text forms in which 64-bit integers, positions and lists of positions are kept
// in the store. They are part of the saved format (cloud saves and imports move them),
// so they never change; the decoders accept any text and never fail loudly.
class StoreEncodings {
public:
    // Kind bytes at the start of an encoded position (a list of floats) and of a position list.
    static constexpr uint8_t KIND_FLOAT_LIST = 0;
    static constexpr uint8_t KIND_POSITION_LIST = 5;

    // Decimal digits with a leading "-" for negative values, no separators.
    static std::string LongToText(int64_t value);
    // Nothing when the text is not exactly such a number in 64-bit range.
    static std::optional<int64_t> TextToLong(std::string_view text);

    // Base64 of the kind byte 0 and x, y, z as little-endian single-precision floats.
    static std::string PositionToText(const glm::vec3& position);
    // Text that is not Base64 gives `def`; Base64 of the wrong shape (length not 1 + 4k,
    // kind byte not 0, fewer than three floats) gives (0, 0, 0).
    static glm::vec3 TextToPosition(std::string_view text, const glm::vec3& def);

    // Base64 of the kind byte 5 followed by x, y, z of each position in order.
    static std::string PositionsToText(std::span<const glm::vec3> positions);
    // Anything that is not such a list (bad Base64, wrong length or kind) gives an empty list.
    static std::vector<glm::vec3> TextToPositions(std::string_view text);
};

} // namespace tolvane
