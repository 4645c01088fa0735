// Feeds arbitrary text to every decoder of the store's text forms. Besides not crashing,
// whatever decodes must encode back to a text that decodes to the same value.
#include "engine/core/Base64.h"
#include "game/core/Colors.h"
#include "game/core/StoreEncodings.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

using tolvane::Colors;
using tolvane::StoreEncodings;

namespace {

// Trapping ends the process, so the fuzzer keeps the input, and unlike assert it also works in
// builds with NDEBUG.
void Check(bool ok) {
    if (!ok) __builtin_trap();
}

// Compares bits because == would report a NaN as different from itself and take -0 and 0 as equal.
bool SameBits(const glm::vec3& a, const glm::vec3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // Compares optionals, so a second decode that fails is caught as well as one that gives
    // another value.
    if (auto v = StoreEncodings::TextToLong(text))
        Check(StoreEncodings::TextToLong(StoreEncodings::LongToText(*v)) == v);

    if (auto bytes = engine::Base64::Decode(text))
        Check(engine::Base64::Decode(engine::Base64::Encode(*bytes)) == bytes);

    // Both calls get the same default, so only the text can make their results differ.
    const glm::vec3 def(508.0f, 0.1f, 526.0f);
    const glm::vec3 p = StoreEncodings::TextToPosition(text, def);
    Check(SameBits(StoreEncodings::TextToPosition(StoreEncodings::PositionToText(p), def), p));

    const auto list = StoreEncodings::TextToPositions(text);
    if (!list.empty()) {
        const auto again = StoreEncodings::TextToPositions(StoreEncodings::PositionsToText(list));
        // Has to come before the loop, which indexes the second list by the first one's size.
        Check(again.size() == list.size());
        for (size_t i = 0; i < list.size(); ++i) Check(SameBits(again[i], list[i]));
    }

    const engine::Color c = Colors::stringToColor(text);
    Check(Colors::stringToColor(Colors::colorToString(c)) == c);
    return 0;
}
