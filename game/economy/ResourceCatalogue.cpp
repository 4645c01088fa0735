#include "game/economy/ResourceCatalogue.h"

#include "game/core/AssetRoot.h"

#include "engine/core/Log.h"

#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

namespace tolvane {

namespace {
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) out.push_back(field);
    return out;
}

bool ParseType(const std::string& text, ResourceType& type) {
    if (text == "MATERIAL")
        type = ResourceType::MATERIAL;
    else if (text == "CURRENCY")
        type = ResourceType::CURRENCY;
    else if (text == "FOOD")
        type = ResourceType::FOOD;
    else
        return false;
    return true;
}
} // namespace

std::string ResourceCatalogue::DefaultPath() { return AssetRoot::Path("economy/resources.tsv"); }

const std::vector<ResourceConfig>& ResourceCatalogue::Default() {
    static const std::vector<ResourceConfig> configs = [] {
        std::ifstream in(DefaultPath());
        if (!in) engine::LogError("resource list missing: " + DefaultPath());
        std::vector<std::string> errors;
        auto parsed = Parse(in, &errors);
        for (const auto& e : errors) engine::LogError("resource list: " + e);
        return parsed;
    }();
    return configs;
}

std::vector<ResourceConfig> ResourceCatalogue::Parse(std::istream& in, std::vector<std::string>* errors) {
    std::vector<ResourceConfig> out;
    std::set<Resource> seen;
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) {
        if (errors) errors->push_back("line " + std::to_string(number) + ": " + why);
    };
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const auto fields = SplitTabs(line);
        if (fields.size() != 4) {
            fail("expected 4 tab-separated fields");
            continue;
        }
        ResourceConfig c;
        const auto resource = ParseResource(fields[0]);
        if (!resource) {
            fail("unknown resource " + fields[0]);
            continue;
        }
        c.resource = *resource;
        if (!ParseType(fields[1], c.type)) {
            fail("unknown type " + fields[1]);
            continue;
        }
        c.sprite = fields[2];
        const auto& p = fields[3];
        auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), c.priority);
        if (ec != std::errc() || end != p.data() + p.size()) {
            fail("priority is not a whole number");
            continue;
        }
        if (!seen.insert(c.resource).second) {
            fail("resource listed twice: " + fields[0]);
            continue;
        }
        out.push_back(std::move(c));
    }
    return out;
}

ResourceConfig ResourceCatalogue::Find(const std::vector<ResourceConfig>& configs, Resource resource) {
    for (const ResourceConfig& c : configs)
        if (c.resource == resource) return c;
    ResourceConfig empty;
    empty.resource = static_cast<Resource>(0);
    return empty;
}

} // namespace tolvane
