/*
 * Turns the ball table into shop items. Default opens the shipped file, hands it to Parse and logs
 * the problems found, keeping the result for the whole run. Parse checks each line completely
 * before adding it, so a rejected line leaves no half-filled item and the lines after it are still
 * read.
 */
#include "game/minigames/fetch/BallCatalogue.h"

#include "game/core/AssetRoot.h"

#include "engine/core/DataTable.h"
#include "engine/core/Log.h"

#include <charconv>
#include <fstream>
#include <set>

namespace tolvane {

namespace {
bool ParseCount(const std::string& text, int32_t& value) {
    // from_chars stops at the first character that does not fit, so the end is compared too: "12x"
    // fails there, an empty text fails with an error, and "-1" parses but is refused as negative.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value >= 0;
}
} // namespace

std::string BallCatalogue::DefaultPath() { return AssetRoot::Path("fetch/balls.tsv"); }

const std::vector<BallItem>& BallCatalogue::Default() {
    // The static is filled on the first call only; changes to the file show after a restart.
    static const std::vector<BallItem> items = [] {
        std::ifstream in(DefaultPath());
        if (!in) engine::LogError("ball list missing: " + DefaultPath());
        std::vector<std::string> errors;
        auto parsed = Parse(in, &errors);
        for (const auto& e : errors) engine::LogError("ball list: " + e);
        return parsed;
    }();
    return items;
}

std::vector<BallItem> BallCatalogue::Parse(std::istream& in, std::vector<std::string>* errors) {
    std::vector<BallItem> out;
    std::set<Balls> seen;
    engine::DataTable::Read(in, errors, [&](const std::vector<std::string>& f, const engine::DataTable::Fail& fail) {
        // Must come first, as the checks below index up to f[6].
        if (f.size() != 7) {
            fail("expected 7 tab-separated fields");
            return;
        }
        BallItem item;
        const auto ball = ParseBall(f[0]);
        const auto currency = ParseResource(f[4]);
        if (!ball) {
            fail("unknown ball " + f[0]);
            return;
        }
        if (!currency || (*currency != Resource::COINS && *currency != Resource::DIAMONDS)) {
            fail("the price must be in COINS or DIAMONDS, not " + f[4]);
            return;
        }
        if (!ParseCount(f[3], item.prize.quantity) || !ParseCount(f[5], item.requiredTrainerLevel) ||
            (f[6] != "0" && f[6] != "1")) {
            fail("price and level are whole numbers of 0 or more, owned is 0 or 1");
            return;
        }
        // Comes after the other checks, so a faulty line does not claim its ball and a later
        // correct line for it still counts. Of two correct lines the first wins.
        if (!seen.insert(*ball).second) {
            fail("ball listed twice: " + f[0]);
            return;
        }
        item.ballType = *ball;
        item.name = f[1];
        item.image = f[2];
        item.prize.resource = *currency;
        item.bought = f[6] == "1";
        out.push_back(std::move(item));
    });
    return out;
}

} // namespace tolvane
