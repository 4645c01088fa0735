/*
 * Turns tab-separated text into rows of texts that are found by key and language. Loading replaces
 * the former contents, takes the first usable line as the header and then adds a row per key, with
 * the texts in header order. Find and Lookup rely on that order: a language's position in the
 * header is its index in a row. Pointers that Find returns lead into the table and hold until the
 * next load.
 */
#include "engine/i18n/LocalizationTable.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// Gives one cell more than there are tabs, so two tabs in a row yield an empty cell between them.
// The cells are views into the line and copy nothing.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            cells.push_back(line.substr(start));
            return cells;
        }
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

// Reads left to right and consumes both characters of a known escape, so an escaped backslash
// followed by n stays a backslash and an n instead of becoming a line break. A backslash before
// another character, or at the end, is kept as it is.
std::string Unescape(std::string_view cell) {
    std::string out;
    out.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == '\\' && i + 1 < cell.size()) {
            const char n = cell[i + 1];
            if (n == 'n') {
                out += '\n';
                ++i;
                continue;
            }
            if (n == 't') {
                out += '\t';
                ++i;
                continue;
            }
            if (n == '\\') {
                out += '\\';
                ++i;
                continue;
            }
        }
        out += cell[i];
    }
    return out;
}

} // namespace

bool LocalizationTable::LoadTsv(std::string_view text, std::vector<Problem>* problems) {
    languages_.clear();
    rows_.clear();
    bool ok = true;
    auto report = [&](int line, std::string message) {
        ok = false;
        if (problems) problems->push_back({line, std::move(message)});
    };

    bool haveHeader = false;
    int lineNo = 0;
    size_t pos = 0;
    // Skip a UTF-8 byte-order mark written by some editors.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
    while (pos <= text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos) eol = text.size();
        std::string_view line = text.substr(pos, eol - pos);
        pos = eol + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') {
            if (eol == text.size()) break;
            continue;
        }
        const auto cells = SplitTabs(line);
        if (!haveHeader) {
            haveHeader = true;
            for (size_t i = 1; i < cells.size(); ++i) languages_.emplace_back(cells[i]);
            if (languages_.empty()) report(lineNo, "header names no language");
        } else {
            const std::string key(cells[0]);
            if (key.empty()) {
                report(lineNo, "row without a key");
            } else if (rows_.count(key)) {
                // The first row of a key wins; a later one is reported and dropped.
                report(lineNo, "duplicate key " + key);
            } else {
                // A row of the wrong length is reported but still stored: with three languages and
                // two texts the third stays empty and Lookup falls back, and surplus cells are
                // dropped.
                if (cells.size() - 1 != languages_.size())
                    report(lineNo, "key " + key + " has " + std::to_string(cells.size() - 1) + " texts for " +
                                       std::to_string(languages_.size()) + " languages");
                // Sizing the row by the header, whatever the line held, is what lets Find index it
                // without a range check.
                std::vector<std::string> texts(languages_.size());
                for (size_t i = 0; i < languages_.size() && i + 1 < cells.size(); ++i)
                    texts[i] = Unescape(cells[i + 1]);
                rows_.emplace(key, std::move(texts));
            }
        }
        if (eol == text.size()) break;
    }
    if (!haveHeader) report(0, "empty table");
    return ok;
}

bool LocalizationTable::LoadFile(const std::string& path, std::vector<Problem>* problems) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // A file that cannot be opened leaves an empty table, not the texts of an earlier load.
        languages_.clear();
        rows_.clear();
        if (problems) problems->push_back({0, "cannot open " + path});
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return LoadTsv(buffer.str(), problems);
}

bool LocalizationTable::HasLanguage(std::string_view language) const {
    return std::find(languages_.begin(), languages_.end(), language) != languages_.end();
}

bool LocalizationTable::HasKey(std::string_view key) const { return rows_.find(key) != rows_.end(); }

std::vector<std::string> LocalizationTable::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(rows_.size());
    for (const auto& [key, texts] : rows_) keys.push_back(key);
    return keys;
}

const std::string* LocalizationTable::Find(std::string_view key, std::string_view language) const {
    const auto row = rows_.find(key);
    if (row == rows_.end()) return nullptr;
    const auto lang = std::find(languages_.begin(), languages_.end(), language);
    if (lang == languages_.end()) return nullptr;
    const std::string& text = row->second[size_t(lang - languages_.begin())];
    // An empty cell counts as missing, which sends Lookup on to the first language.
    return text.empty() ? nullptr : &text;
}

std::string LocalizationTable::Lookup(std::string_view key, std::string_view language) const {
    if (const std::string* text = Find(key, language)) return *text;
    if (!languages_.empty())
        if (const std::string* text = Find(key, languages_.front())) return *text;
    return std::string(key);
}

} // namespace engine
