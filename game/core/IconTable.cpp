/*
 * Turns the tab-separated icon list into entries. LoadDefault reads the whole file and hands it to
 * Parse, which goes line by line, collects the good entries and describes the bad ones;
 * LoadDefault then logs those, so one faulty line costs only its own picture.
 */
#include "game/core/IconTable.h"

#include "game/core/AssetRoot.h"

#include "engine/core/Log.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace tolvane {

namespace {
// Tabs are left in place because they separate columns: a name and source followed by a trailing
// tab have an empty third column and fail the tint check.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}
} // namespace

std::vector<IconEntry> IconTable::Parse(std::string_view text, std::vector<std::string>* errors) {
    std::vector<IconEntry> out;
    int number = 0;
    while (!text.empty()) {
        const auto nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        // Counted before blank and comment lines are skipped, so the number matches the file.
        ++number;
        line = Trim(line);
        if (line.empty() || line.front() == '#') continue;
        std::vector<std::string_view> cols;
        while (true) {
            const auto tab = line.find('\t');
            cols.push_back(Trim(line.substr(0, tab)));
            if (tab == std::string_view::npos) break;
            line = line.substr(tab + 1);
        }
        auto fail = [&](const std::string& why) {
            if (errors) errors->push_back("line " + std::to_string(number) + ": " + why);
        };
        if (cols.size() < 2 || cols.size() > 3 || cols[0].empty() || cols[1].empty()) {
            fail("expected name, source and an optional tint separated by tabs");
            continue;
        }
        IconEntry e{std::string(cols[0]), std::string(cols[1]), std::nullopt};
        if (cols.size() == 3) {
            std::uint32_t v = 0;
            const auto [p, ec] = std::from_chars(cols[2].data(), cols[2].data() + cols[2].size(), v, 16);
            // All three tests are needed: from_chars stops quietly at the first bad character, so
            // "12345G" parses as 0x12345 with p short of the end, and the length test rejects
            // short forms such as "FFF".
            if (cols[2].size() != 6 || ec != std::errc() || p != cols[2].data() + cols[2].size()) {
                fail("tint must be six hexadecimal digits RRGGBB");
                continue;
            }
            e.tint = v;
        }
        out.push_back(std::move(e));
    }
    return out;
}

std::vector<IconEntry> IconTable::LoadDefault() {
    const std::string path = AssetRoot::Path("icons/icons.tsv");
    // Binary mode can leave a carriage return before a newline; Trim removes it.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::LogWarning("icon list missing: " + path);
        return {};
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::vector<std::string> errors;
    auto entries = Parse(ss.str(), &errors);
    for (const auto& e : errors) engine::LogWarning(path + ": " + e);
    return entries;
}

} // namespace tolvane
