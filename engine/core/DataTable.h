#pragma once
#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace engine {

// The game's catalogues are tab-separated text, one record a line, with blank lines and lines
// starting with '#' left out. This reads them row by row so each catalogue only checks its fields.
class DataTable {
public:
    // Gets each row's fields with a way to report what is wrong with it; a report goes to `errors`
    // as "line N: why".
    using Fail = std::function<void(const std::string& why)>;
    using Row = std::function<void(const std::vector<std::string>& fields, const Fail& fail)>;
    static void Read(std::istream& in, std::vector<std::string>* errors, const Row& row);
    static std::vector<std::string> SplitTabs(const std::string& line);
};

} // namespace engine
