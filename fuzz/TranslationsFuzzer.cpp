// Texts come from translators: a table or a pattern with any bytes in it must load,
// format and look up without crashing, and formatting must never read past its arguments.
#include "engine/i18n/LocalizationTable.h"
#include "engine/i18n/TextFormat.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] & 1) {
        // A pattern with up to three arguments, which may hold braces themselves.
        const size_t cut = input.find('\x01');
        const std::string_view pattern = input.substr(0, cut);
        const std::string_view arg = cut == std::string_view::npos ? std::string_view("{0}") : input.substr(cut + 1);
        const std::string a = engine::FormatText(pattern, {arg});
        const std::string b = engine::FormatText(pattern, {});
        const std::string c = engine::FormatText(pattern, {arg, arg, "x"});
        const std::string sig = engine::PlaceholderSignature(pattern);
        // Without placeholders a pattern only loses the doubled braces.
        if (sig.empty() && b.size() > pattern.size()) __builtin_trap();
        (void)a;
        (void)c;
    } else {
        engine::LocalizationTable table;
        std::vector<engine::LocalizationTable::Problem> problems;
        table.LoadTsv(input, &problems);
        for (const std::string& key : table.Keys())
            for (const std::string& language : table.Languages()) {
                const std::string text = table.Lookup(key, language);
                (void)engine::PlaceholderSignature(text);
            }
        (void)table.Lookup("missing", "Klingon");
    }
    return 0;
}
