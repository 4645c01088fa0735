/*
 * Converts integers and positions to store text and back. Integers become decimal digits;
 * positions become a kind byte plus packed floats, wrapped in Base64. The decoders check length
 * and kind before they read any float, so GetFloat can rely on four bytes being there.
 */
#include "game/core/StoreEncodings.h"

#include "engine/core/Base64.h"

#include <bit>
#include <charconv>

namespace tolvane {

namespace {

// Shifting fixes the byte order whatever the machine's own: 1.0f has the bits 0x3F800000 and is
// written as 00 00 80 3F. GetFloat must mirror this order.
void PutFloat(std::vector<uint8_t>& out, float f) {
    const uint32_t bits = std::bit_cast<uint32_t>(f);
    out.push_back(uint8_t(bits));
    out.push_back(uint8_t(bits >> 8));
    out.push_back(uint8_t(bits >> 16));
    out.push_back(uint8_t(bits >> 24));
}

float GetFloat(const uint8_t* p) {
    const uint32_t bits = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    return std::bit_cast<float>(bits);
}

} // namespace

std::string StoreEncodings::LongToText(int64_t value) { return std::to_string(value); }

std::optional<int64_t> StoreEncodings::TextToLong(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit, so "12a" parses as 12 with stop
    // before the end; the second test rejects it. A leading space or "+" is refused as well.
    if (ec != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::string StoreEncodings::PositionToText(const glm::vec3& position) {
    std::vector<uint8_t> bytes;
    bytes.reserve(13);
    bytes.push_back(KIND_FLOAT_LIST);
    PutFloat(bytes, position.x);
    PutFloat(bytes, position.y);
    PutFloat(bytes, position.z);
    return engine::Base64::Encode(bytes);
}

glm::vec3 StoreEncodings::TextToPosition(std::string_view text, const glm::vec3& def) {
    const auto bytes = engine::Base64::Decode(text);
    if (!bytes) return def;
    const std::vector<uint8_t>& b = *bytes;
    // The empty test comes first because size() - 1 would wrap on an empty vector. A valid
    // position has 13 bytes; 17 bytes (four floats) also pass, and the fourth float is ignored.
    if (b.empty() || (b.size() - 1) % 4 != 0 || b[0] != KIND_FLOAT_LIST || (b.size() - 1) / 4 < 3)
        return glm::vec3(0.0f);
    return glm::vec3(GetFloat(&b[1]), GetFloat(&b[5]), GetFloat(&b[9]));
}

std::string StoreEncodings::PositionsToText(std::span<const glm::vec3> positions) {
    std::vector<uint8_t> bytes;
    // One kind byte plus three 4-byte floats per position: two positions take 25 bytes.
    bytes.reserve(1 + 12 * positions.size());
    bytes.push_back(KIND_POSITION_LIST);
    for (const glm::vec3& p : positions) {
        PutFloat(bytes, p.x);
        PutFloat(bytes, p.y);
        PutFloat(bytes, p.z);
    }
    return engine::Base64::Encode(bytes);
}

std::vector<glm::vec3> StoreEncodings::TextToPositions(std::string_view text) {
    std::vector<glm::vec3> positions;
    const auto bytes = engine::Base64::Decode(text);
    if (!bytes) return positions;
    const std::vector<uint8_t>& b = *bytes;
    // The kind byte alone passes with n = 0 and gives an empty list. With 25 bytes, (25 - 1) / 12
    // gives two positions, the second starting at byte 13.
    if (b.empty() || (b.size() - 1) % 12 != 0 || b[0] != KIND_POSITION_LIST) return positions;
    const size_t n = (b.size() - 1) / 12;
    positions.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* p = &b[1 + 12 * i];
        positions.emplace_back(GetFloat(p), GetFloat(p + 4), GetFloat(p + 8));
    }
    return positions;
}

} // namespace tolvane
