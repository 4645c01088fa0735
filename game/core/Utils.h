#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Templates.h"
#include "engine/render/TextureHandle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolvane {

// The small text helpers every screen uses: translations, formatted translations
// and the duration texts players read on timers and ages.
class Utils {
public:
    // Diagnostics of the game's own code go nowhere in a shipped build.
    static void Log(std::string_view message);

    // The key's text in the current language.
    static std::string Translate(std::string_view key);
    // The key's text used as a pattern with `value` as {0}, written as the language
    // writes numbers ("15.000"); a text with plural forms gives the form the count takes.
    static std::string FormatTranslation(std::string_view key, int32_t value);
    // The key's text used as a pattern with a text (a dragon's name, ...) as {0}.
    static std::string FormatTranslation(std::string_view key, std::string_view value);

    // A whole number with the current language's thousands separators ("1,500", "1.500", "15 000").
    static std::string FormatNumber(int64_t value);
    // "1d 2h 3m 4s"; the day part only from one day on.
    static std::string FormatTimestampAsTime(int64_t ms);
    // "1d 2h 3m"; no seconds.
    static std::string FormatTimestampAsAge(int64_t ms);
    // Countdown of a construction: "05s", "3m 05s", "1h 0m 05s", "2d 1h 0m 05s",
    // each abbreviation in size markup when abbreviationSizes > 0.
    static std::string FormatBuildableItemSecondsAsTime(int64_t ms, int abbreviationSizes);

    // Named assets: the picture, sound clip or object template under the path, or nothing.
    static std::optional<engine::TextureHandle> LoadSprite(std::string_view path);
    static engine::ClipPtr LoadClip(std::string_view path);
    static const engine::Templates::Builder* LoadPrefab(std::string_view path);

    static std::string AddSizedAbbreviation(std::string_view abbreviation, int size);
    static std::string AppendWithZero(int64_t n);

    static constexpr std::string_view KEY_DAY = "time/abbr/day";
    static constexpr std::string_view KEY_HOUR = "time/abbr/hour";
    static constexpr std::string_view KEY_MINUTE = "time/abbr/minute";
    static constexpr std::string_view KEY_SECOND = "time/abbr/second";
    // How a number and its abbreviation are joined ({0} the number, {1} the abbreviation).
    static constexpr std::string_view KEY_WITH_NUMBER = "time/abbr/withNumber";
};

// Marks a text key that code passes around before it is translated, so that the
// table check finds it: TextKey("noEnergy").
constexpr std::string_view TextKey(std::string_view key) { return key; }

} // namespace tolvane
