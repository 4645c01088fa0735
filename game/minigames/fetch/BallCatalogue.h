#pragma once
#include "game/minigames/fetch/BallItem.h"

#include <istream>
#include <string>
#include <vector>

namespace tolvane {

// The ball shop's shelf, read from the game's data (assets/fetch/balls.tsv) so prices and levels
// change without code.
class BallCatalogue {
public:
    // The shipped shelf, read once.
    static const std::vector<BallItem>& Default();
    static std::string DefaultPath();
    // Reads "ball<TAB>name key<TAB>icon<TAB>price<TAB>currency<TAB>level<TAB>owned" lines; '#' starts
    // a comment. A line that does not parse, or names a ball twice, is reported in `errors` and skipped.
    static std::vector<BallItem> Parse(std::istream& in, std::vector<std::string>* errors = nullptr);
};

} // namespace tolvane
