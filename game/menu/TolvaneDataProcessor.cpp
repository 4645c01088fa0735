/*
 * Checks a slot's bytes, parses them as JSON and copies the dragon's name, birth time, colours and
 * element and the user's coins into prefixed keys. ProcessSlot runs ParseSlot and then Process,
 * which stages the pet first and goes on only if its birth time could be read. Wallet and stats
 * are optional, and a missing one leaves its key untouched. TLMemory values are set without
 * flushing, and Process flushes them together at the end.
 */
#include "game/menu/TolvaneDataProcessor.h"

#include "engine/store/KeyValueStore.h"
#include "game/core/TLMemory.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace tolvane {

using nlohmann::json;

namespace {

// In the first edition's order: the first potion set to true decides the colours.
constexpr std::array<TolvaneDataProcessor::SkinPotion, 45> kPotions{{
    {"insXPURPLE_GOLDENX01", false, 0x62097B, 0xFFE500},
    {"insXBLACK_PINKX01", false, 0x111111, 0xE723F3},
    {"insXHATCH_COLORX01", true, 0, 0},
    {"insXBLACK_WHITEX01", false, 0x111111, 0xEEEEEE},
    {"insXRED_TURKUSX01", false, 0xCE0000, 0x31D3FF},
    {"insXDGREEN_PEACHX01", false, 0x044B00, 0xD78500},
    {"insXBLACK_PEACHX01", false, 0x111111, 0xD78500},
    {"insXORIG_REDX01", false, 0xCE0000, 0xD78500},
    {"insXPURPLE_BLACKX01", false, 0x62097B, 0x111111},
    {"insXDBLUE_WHITEX01", false, 0x1C37FF, 0xEEEEEE},
    {"insXBROWN_BLACKX01", false, 0x9D4B00, 0x111111},
    {"insXORIG_SILVERX01", false, 0xFFFFFF, 0x3077FF},
    {"insXRED_BLACKX01", false, 0xCE0000, 0x111111},
    {"insXPURPLE_WHITEX01", false, 0x62097B, 0xEEEEEE},
    {"insXRED_WHITEX01", false, 0xCE0000, 0xEEEEEE},
    {"insXORIG_GREENX01", false, 0x3BBD17, 0xC8C500},
    {"insXWHITE_PEACHX01", false, 0xEEEEEE, 0xD78500},
    {"insXPINK_GOLDENX01", false, 0xE723F3, 0xFFE500},
    {"insXBROWN_WHITEX01", false, 0x9D4B00, 0xEEEEEE},
    {"insXDBLUE_BLACKX01", false, 0x1C37FF, 0x111111},
    {"insXORIG_PURPLEX01", false, 0x62097B, 0xC07AD6},
    {"insXPURPLE_BLUEX01", false, 0x62097B, 0x3034FF},
    {"insXORIG_GRAYX01", false, 0x888383, 0x0000FF},
    {"insXWHITE_BLACKX01", false, 0xEEEEEE, 0x111111},
    {"insXORIG_PINKX01", false, 0xFF30A6, 0xD6D2FF},
    {"insXDGREEN_WHITEX01", false, 0x038A00, 0xEEEEEE},
    {"insXBROWN_PEACHX01", false, 0x9D4B00, 0xD78500},
    {"insXPURPLE_PURPLEX01", false, 0x62097B, 0xC000E4},
    {"insXORIG_GOLDENX01", false, 0xE38D00, 0x000000},
    {"insXWHITE_WHITEX01", false, 0xEEEEEE, 0xEEEEEE},
    {"insXKHAKI_BLACKX01", false, 0x869427, 0x111111},
    {"insXPINK_WHITEX01", false, 0xE723F3, 0xEEEEEE},
    {"insXKHAKI_PEACHX01", false, 0x869427, 0xD78500},
    {"insXPINK_BLUEX01", false, 0xE723F3, 0x3034FF},
    {"insXKHAKI_WHITEX01", false, 0x869427, 0xEEEEEE},
    {"insXBLACK_TURKUSX01", false, 0x111111, 0x31D3FF},
    {"insXDBLUE_TURKUSX01", false, 0x1C37FF, 0x31D3FF},
    {"insXGREEN_WHITEX01", false, 0x038A00, 0xEEEEEE},
    {"insXPINK_BLACKX01", false, 0xE723F3, 0x111111},
    {"insXGREEN_BLACKX01", false, 0x038A00, 0x111111},
    {"insXORIG_BLACKX01", false, 0x34373E, 0x3034FF},
    {"insXDBLUE_PEACHX01", false, 0x1C37FF, 0xD78500},
    {"insXPURPLE_PEACHX01", false, 0x62097B, 0xD78500},
    {"insXORIG_BLUEX01", false, 0x0E7EA8, 0xCF5ECA},
    {"insXDGREEN_BLACKX01", false, 0x038A00, 0x111111},
}};

// Null or a non-object gives null, so lookups can be nested without checks between them:
// Member(Member(&pet, "dragon"), "dragon_stats") is null if either level is missing. The pointer
// leads into the parsed document and lives no longer than it.
const json* Member(const json* object, std::string_view name) {
    if (!object || !object->is_object()) return nullptr;
    auto it = object->find(name);
    return it == object->end() ? nullptr : &*it;
}

// A JSON number as a signed 32-bit integer (saturated); anything else reads 0.
int32_t ReadInt32(const json* value) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    if (!value) return 0;
    // Unsigned is tested first because is_number_integer is true for unsigned values too, and a
    // huge one would turn negative as int64_t. Here 3000000000 becomes 2147483647.
    if (value->is_number_unsigned()) return value->get<uint64_t>() > uint64_t(hi) ? int32_t(hi) : value->get<int32_t>();
    if (value->is_number_integer()) return int32_t(std::clamp(value->get<int64_t>(), lo, hi));
    if (value->is_number_float()) {
        const double d = value->get<double>();
        if (!std::isfinite(d)) return 0;
        // Clamping comes before the cast, since converting an out-of-range double to an integer is
        // undefined. Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
        return int32_t(std::clamp(std::round(d), double(lo), double(hi)));
    }
    return 0;
}

// A missing or non-text value reads as empty text, so a pet without a name is still staged.
std::string ReadText(const json* value) {
    return value && value->is_string() ? value->get<std::string>() : std::string();
}

// Only the JSON literal true counts; 1 and "true" do not.
bool ReadTrue(const json* value) { return value && value->is_boolean() && value->get<bool>(); }

// The deepest nesting of arrays and objects in a JSON text (strings skipped), stopping past `limit`.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        // Brackets inside strings are not nesting, and an escaped quote must not end the string,
        // hence the two flags.
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '{' || c == '[') {
            // {"a":[1]} gives 2. The scan stops at the first bracket past the limit, so with a
            // limit of 64 it returns 65 without reading the rest.
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) return deepest;
        } else if (c == '}' || c == ']')
            --depth;
    }
    return deepest;
}

} // namespace

// Size is checked before the text is copied and depth before the parser builds anything. Exactly
// 1048576 bytes still pass.
std::optional<json> TolvaneDataProcessor::ParseSlot(std::span<const uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > MAX_SNAPSHOT_BYTES) return std::nullopt;
    // ASCII decoding: a byte outside 7-bit ASCII becomes '?', as the first edition's reader did.
    std::string text(bytes.size(), '?');
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] < 0x80) text[i] = char(bytes[i]);
    if (NestingDepth(text, MAX_NESTING) > MAX_NESTING) return std::nullopt;
    // With exceptions off, a syntax error comes back as a discarded value, which the next line
    // turns into no result.
    json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    return root;
}

bool TolvaneDataProcessor::ProcessSlot(std::span<const uint8_t> bytes) {
    const auto root = ParseSlot(bytes);
    return Process(root ? &*root : nullptr);
}

std::optional<int64_t> TolvaneDataProcessor::ReadAge(const json& value) {
    // Negative numbers are held as signed and need no range check; non-negative ones are parsed as
    // unsigned and are handled below.
    if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<int64_t>();
    if (value.is_number_unsigned()) {
        const uint64_t u = value.get<uint64_t>();
        // A larger value would turn negative in the cast, so it is refused, not saturated.
        if (u > uint64_t(std::numeric_limits<int64_t>::max())) return std::nullopt;
        return int64_t(u);
    }
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    int64_t age = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // std::from_chars takes a minus sign but no plus sign, so "+5" needs its sign skipped.
    if (first != last && *first == '+') ++first;
    const auto [end, ec] = std::from_chars(first, last, age);
    // The whole text has to be the number: "12ab" stops early, " 12" fails on the space, and a
    // value past 64 bits reports an error.
    if (ec != std::errc() || end != last || first == last) return std::nullopt;
    return age;
}

// RestorePet goes first because it can still refuse the snapshot. A readable pet whose hasDragon
// is not true is staged all the same, and the result is then false.
bool TolvaneDataProcessor::Process(const json* root) {
    const json* pet = Member(root, "pet");
    if (!pet || !pet->is_object()) return false;
    if (!RestorePet(*pet)) return false;
    RestoreUser(Member(root, "user"));
    RestoreElement(*pet);
    TLMemory::flush();
    return TLMemory::getBool(CreateKey("hasDragon"));
}

bool TolvaneDataProcessor::RestorePet(const json& pet) {
    // Every value first: a birth time that does not read leaves the staging keys as they were.
    const bool hasDragon = ReadTrue(Member(&pet, "hasDragon"));
    const std::string name = ReadText(Member(&pet, "pet_name"));
    const json* ageValue = Member(&pet, "pet_age");
    const std::optional<int64_t> age = ageValue ? ReadAge(*ageValue) : std::nullopt;
    if (!age) return false;
    // The colours are worked out before the first write as well, so the writes below have nothing
    // left to check.
    const uint64_t colors = RestoreSkinColor(pet, Member(&pet, "pet_skin_potions"));

    TLMemory::setBoolNoFlush(CreateKey("hasDragon"), hasDragon);
    engine::Prefs().SetString(CreateKey("name"), name);
    TLMemory::setLongNoFlush(CreateKey("age"), *age);
    // Undoes the packing of RestoreSkinColor: 0x00FFE5000062097B splits into base 0x62097B and
    // parts 0xFFE500.
    TLMemory::setIntNoFlush(CreateKey("skinBase"), int32_t(uint32_t(colors & 0xFFFFFFFFu)));
    TLMemory::setIntNoFlush(CreateKey("skinParts"), int32_t(uint32_t(colors >> 32)));
    return true;
}

// A wallet without a numeric `coins` stages 0, while no wallet at all writes nothing.
void TolvaneDataProcessor::RestoreUser(const json* user) {
    const json* wallet = Member(user, "user_wallet");
    if (!wallet || !wallet->is_object()) return;
    TLMemory::setIntNoFlush(CreateKey("coins"), ReadInt32(Member(wallet, "coins")));
}

// When the stats exist but their element is missing or unknown, the name of Elements::NONE is
// staged.
void TolvaneDataProcessor::RestoreElement(const json& pet) {
    const json* stats = Member(Member(&pet, "dragon"), "dragon_stats");
    if (!stats || !stats->is_object()) return;
    engine::Prefs().SetString(CreateKey("element"), ElementName(ToElements(ReadText(Member(stats, "element")))));
}

// With no potions member both colours are 0 and the stats are not consulted. If the purple-golden
// and black-pink potions are both true, the earlier table row wins, giving base 0x62097B and parts
// 0xFFE500.
uint64_t TolvaneDataProcessor::RestoreSkinColor(const json& pet, const json* potions) {
    if (!potions) return 0;
    int32_t base = 0, parts = 0;
    // Starts true so that potions with none set to true fall back to the dragon's stats.
    bool fromStats = true;
    for (const SkinPotion& potion : kPotions) {
        if (!ReadTrue(Member(potions, potion.key))) continue;
        fromStats = potion.fromStats;
        base = potion.base;
        parts = potion.parts;
        break;
    }
    if (fromStats) {
        const json* stats = Member(Member(&pet, "dragon"), "dragon_stats");
        base = ReadInt32(Member(stats, "colorBase"));
        parts = ReadInt32(Member(stats, "colorParts"));
    }
    // Casting to uint32_t first keeps a negative base from filling the upper half with ones.
    return (uint64_t(uint32_t(parts)) << 32) | uint64_t(uint32_t(base));
}

// The comparison is exact; text that matches none of the six names gives NONE.
Elements TolvaneDataProcessor::ToElements(std::string_view text) {
    for (Elements e :
         {Elements::ICE, Elements::AIR, Elements::FIRE, Elements::WATER, Elements::EARTH, Elements::THUNDER})
        if (ElementName(e) == text) return e;
    return Elements::NONE;
}

// The staging keys written here all pass through this helper, so changing KEY_PREFIX moves them
// together.
std::string TolvaneDataProcessor::CreateKey(std::string_view name) {
    return std::string(KEY_PREFIX) + std::string(name);
}

} // namespace tolvane
