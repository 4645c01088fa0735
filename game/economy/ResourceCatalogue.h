#pragma once
#include "game/economy/ResourceConfig.h"

#include <istream>
#include <string>
#include <vector>

namespace tolvane {

// The resource service's configuration list (kind, icon and order of the 25
// resources), read from the game's data so lists and icons change without code.
class ResourceCatalogue {
public:
    // The list shipped with the game (assets/economy/resources.tsv), read once.
    static const std::vector<ResourceConfig>& Default();
    static std::string DefaultPath();
    // Reads "resource<TAB>type<TAB>icon<TAB>priority" lines; '#' starts a comment.
    // A line that does not parse, or names a resource twice, is reported in `errors` and skipped.
    static std::vector<ResourceConfig> Parse(std::istream& in, std::vector<std::string>* errors = nullptr);
    // The first entry for `resource` in `configs`; an empty entry (no icon) when there is none.
    static ResourceConfig Find(const std::vector<ResourceConfig>& configs, Resource resource);
};

} // namespace tolvane
