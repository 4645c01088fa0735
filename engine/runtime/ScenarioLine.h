#pragma once
#include <string>
#include <vector>

namespace engine {

// One command line of a scenario file, split into words.
struct ScenarioLine {
    std::string file;
    int number = 0; // 1-based line number
    std::string command; // first word
    std::vector<std::string> args; // the words after it
    std::string text; // everything after the command word, trimmed

    // The raw text after the first `words` argument words, trimmed (for values with spaces).
    std::string RestAfter(std::size_t words) const;
    // "file:line"
    std::string Where() const { return file + ":" + std::to_string(number); }
};

} // namespace engine
