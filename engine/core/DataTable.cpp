/*
 * Reads tab-separated text line by line and hands the fields of each record to a callback, along
 * with a reporter for errors in that record.
 */
#include "engine/core/DataTable.h"

namespace engine {

std::vector<std::string> DataTable::SplitTabs(const std::string& line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        out.push_back(line.substr(start, tab - start));
    // An empty last field is not added: "a\t\tb" gives three fields, "a\tb\t" gives two.
    if (start < line.size()) out.push_back(line.substr(start));
    return out;
}

void DataTable::Read(std::istream& in, std::vector<std::string>* errors, const Row& row) {
    std::string line;
    int number = 0;
    const Fail fail = [&](const std::string& why) {
        if (errors) errors->push_back("line " + std::to_string(number) + ": " + why);
    };
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so reports match the file's own
        // numbering.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        row(SplitTabs(line), fail);
    }
}

} // namespace engine
