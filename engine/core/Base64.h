#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Standard Base64 (RFC 4648 alphabet, "=" padding): stored positions and lists travel as this text.
class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    // Strict decoding: the length must be a multiple of four, only alphabet characters,
    // at most two "=" and only at the end. Anything else gives nothing.
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

} // namespace engine
