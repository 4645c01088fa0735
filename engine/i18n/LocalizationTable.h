#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One text per key and language, read from a tab-separated file:
//   key<TAB>English<TAB>German ...      (the header names the languages)
//   some/key<TAB>Text<TAB>Text ...
// Blank lines and lines starting with '#' are ignored, so the file can be
// grouped by area. In a cell "\n", "\t" and "\\" stand for a line break, a tab
// and a backslash. The first language is the fallback for a missing or empty text.
class LocalizationTable {
public:
    // One problem found while loading, with its 1-based line.
    struct Problem {
        int line;
        std::string message;
    };

    // Replaces the table's contents. Returns false (and keeps what could be read)
    // when the text had problems; `problems` lists them.
    bool LoadTsv(std::string_view text, std::vector<Problem>* problems = nullptr);
    bool LoadFile(const std::string& path, std::vector<Problem>* problems = nullptr);

    const std::vector<std::string>& Languages() const { return languages_; }
    bool HasLanguage(std::string_view language) const;
    bool HasKey(std::string_view key) const;
    std::vector<std::string> Keys() const;

    // The text exactly as stored, or nullptr when the key or language is missing
    // or the cell is empty.
    const std::string* Find(std::string_view key, std::string_view language) const;

    // The text for the player: the language's text, else the first language's,
    // else the key itself (so a missing text shows up without breaking the screen).
    std::string Lookup(std::string_view key, std::string_view language) const;

private:
    std::vector<std::string> languages_;
    std::map<std::string, std::vector<std::string>, std::less<>> rows_;
};

} // namespace engine
