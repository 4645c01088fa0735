/*
 * Reads the resource list from a tab-separated file and looks entries up in it. Default parses the
 * shipped file on first use and keeps the result for the rest of the run, logging what was wrong
 * with it. Parse checks each line in full before adding it, so one bad line costs only itself.
 */
#include "game/economy/ResourceCatalogue.h"

#include "game/core/AssetRoot.h"

#include "engine/core/DataTable.h"
#include "engine/core/Log.h"

#include <charconv>
#include <fstream>
#include <set>

namespace tolvane {

namespace {
// The match is exact and case-sensitive; on failure the type is left as it was.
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
    // A function-local static is initialised once, even with several threads calling, so later
    // edits to the file show only after a restart.
    static const std::vector<ResourceConfig> configs = [] {
        std::ifstream in(DefaultPath());
        // A missing file is logged but does not stop the game; callers then get a list without
        // entries.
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
    engine::DataTable::Read(in, errors,
                            [&](const std::vector<std::string>& fields, const engine::DataTable::Fail& fail) {
                                if (fields.size() != 4) {
                                    fail("expected 4 tab-separated fields");
                                    return;
                                }
                                ResourceConfig c;
                                const auto resource = ParseResource(fields[0]);
                                if (!resource) {
                                    fail("unknown resource " + fields[0]);
                                    return;
                                }
                                c.resource = *resource;
                                if (!ParseType(fields[1], c.type)) {
                                    fail("unknown type " + fields[1]);
                                    return;
                                }
                                c.sprite = fields[2];
                                const auto& p = fields[3];
                                // The whole field must be consumed: "12" and "-3" pass, while
                                // "12a" stops at the "a" and is refused, as are an empty field, a
                                // leading space or plus, and a number beyond 32 bits.
                                auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), c.priority);
                                if (ec != std::errc() || end != p.data() + p.size()) {
                                    fail("priority is not a whole number");
                                    return;
                                }
                                // Checked last, so a line refused for a bad type or priority does
                                // not claim its resource, and a correct line further down is still
                                // accepted.
                                if (!seen.insert(c.resource).second) {
                                    fail("resource listed twice: " + fields[0]);
                                    return;
                                }
                                // Entries keep the file's order, which is the order lists show;
                                // priority is stored but does not sort them here.
                                out.push_back(std::move(c));
                            });
    return out;
}

ResourceConfig ResourceCatalogue::Find(const std::vector<ResourceConfig>& configs, Resource resource) {
    for (const ResourceConfig& c : configs)
        if (c.resource == resource) return c;
    // The empty entry carries resource 0, which is COINS, not the one asked for, so its resource
    // field cannot reveal a miss.
    ResourceConfig empty;
    empty.resource = static_cast<Resource>(0);
    return empty;
}

} // namespace tolvane
