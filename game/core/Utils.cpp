/*
 * Turns keys, numbers and millisecond spans into text for the player, and looks up named assets.
 * The duration formatters share one path: Split cuts the span into units, Translate fetches each
 * abbreviation, and Pair joins number and unit by a translated pattern. Nothing is cached here, so
 * a text already on screen must be formatted again after a language change.
 */
#include "game/core/Utils.h"

#include "engine/i18n/Localization.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/i18n/NumberFormat.h"
#include "engine/i18n/PluralText.h"
#include "engine/i18n/TextFormat.h"
#include "game/core/IconSource.h"

namespace tolvane {

namespace {

struct Parts {
    int64_t days, hours, minutes, seconds;
};

// Whole units by 64-bit integer division: no rounding can turn 23:59:59.999 into "24h".
// A negative span (a clock set back) reads as zero.
Parts Split(int64_t ms) {
    if (ms < 0) ms = 0;
    // Each remainder feeds the next smaller unit: 90061000 ms is 1 day with 3661000 left, then 1
    // hour with 61000 left, then 1 minute and 1 second.
    const int64_t r = ms % 86400000;
    const int64_t r2 = r % 3600000;
    return {ms / 86400000, r / 3600000, r2 / 60000, (r2 % 60000) / 1000};
}

// A number and its unit as the language joins them: "5h" in English, "5 h" (no-break) elsewhere.
std::string Pair(std::string_view number, std::string_view abbreviation) {
    return engine::FormatText(Utils::Translate(Utils::KEY_WITH_NUMBER), {number, abbreviation});
}

// Plain digits: a timer reads "1000d", never a grouped "1.000d".
std::string Pair(int64_t n, std::string_view abbreviation) { return Pair(std::to_string(n), abbreviation); }

} // namespace

void Utils::Log(std::string_view) {}

std::string Utils::Translate(std::string_view key) { return engine::Localization::Get(key); }

std::string Utils::FormatNumber(int64_t value) { return engine::NumberFormat::Integer(value); }

std::string Utils::FormatTranslation(std::string_view key, int32_t value) {
    return engine::PluralText::Format(Translate(key), value);
}

std::string Utils::FormatTranslation(std::string_view key, std::string_view value) {
    return engine::FormatText(Translate(key), {value});
}

// Hours and minutes stay even at zero, so 5000 ms reads "0h 0m 5s" in English.
std::string Utils::FormatTimestampAsTime(int64_t ms) {
    const Parts p = Split(ms);
    std::string out;
    if (p.days >= 1) out += Pair(p.days, Translate(KEY_DAY)) + " ";
    out += Pair(p.hours, Translate(KEY_HOUR)) + " ";
    out += Pair(p.minutes, Translate(KEY_MINUTE)) + " ";
    out += Pair(p.seconds, Translate(KEY_SECOND));
    return out;
}

// Leftover seconds are cut, not rounded: 59999 ms still reads "0h 0m" in English.
std::string Utils::FormatTimestampAsAge(int64_t ms) {
    const Parts p = Split(ms);
    std::string out;
    if (p.days >= 1) out += Pair(p.days, Translate(KEY_DAY)) + " ";
    out += Pair(p.hours, Translate(KEY_HOUR)) + " ";
    out += Pair(p.minutes, Translate(KEY_MINUTE));
    return out;
}

std::string Utils::FormatBuildableItemSecondsAsTime(int64_t ms, int abbreviationSizes) {
    const Parts p = Split(ms);
    auto sized = [&](int64_t n, std::string_view key) {
        return Pair(n, AddSizedAbbreviation(Translate(key), abbreviationSizes));
    };
    std::string out;
    if (p.days >= 1) {
        out += sized(p.days, KEY_DAY) + " ";
        out += sized(p.hours, KEY_HOUR) + " ";
        out += sized(p.minutes, KEY_MINUTE) + " ";
    } else {
        // Under a day, leading zero units are dropped, but minutes stay once hours show: 3605000
        // ms gives "1h 0m 05s", while 5000 ms gives just "05s".
        const bool showHours = p.hours > 0;
        if (showHours) out += sized(p.hours, KEY_HOUR) + " ";
        if (p.minutes > 0 || showHours) out += sized(p.minutes, KEY_MINUTE) + " ";
    }
    // Seconds are padded to two digits first, which is why this uses the Pair overload that takes
    // text.
    out += Pair(AppendWithZero(p.seconds), AddSizedAbbreviation(Translate(KEY_SECOND), abbreviationSizes));
    return out;
}

std::optional<engine::TextureHandle> Utils::LoadSprite(std::string_view path) {
    const engine::TextureHandle handle = IconSource::Find(path);
    // The white texture counts as "no picture", so callers get an empty optional instead of a
    // blank square.
    if (handle == engine::kWhiteTexture) return std::nullopt;
    return handle;
}

engine::ClipPtr Utils::LoadClip(std::string_view path) {
    if (path.empty()) return nullptr;
    return engine::SoundLibrary::Instance().Get(path);
}

const engine::Templates::Builder* Utils::LoadPrefab(std::string_view path) { return engine::Templates::Find(path); }

std::string Utils::AddSizedAbbreviation(std::string_view abbreviation, int size) {
    if (size <= 0) return std::string(abbreviation);
    return "<size=" + std::to_string(size) + ">" + std::string(abbreviation) + "</size>";
}

std::string Utils::AppendWithZero(int64_t n) {
    std::string digits = std::to_string(n);
    // Pads one digit, 5 to "05", and leaves 10 alone. It expects n to be zero or more, which Split
    // ensures for seconds.
    if (n <= 9) digits.insert(digits.begin(), '0');
    return digits;
}

} // namespace tolvane
