/*
 * Implements the game-services interface in memory. A request is logged in calls at once, while
 * its answer goes through Defer into a queue that Pump() empties. State queries such as
 * IsSupported() are answered directly and leave no entry in the log.
 */
#pragma once
#include "game/services/GameServices.h"

#include <deque>
#include <string>
#include <vector>

namespace tolvane::test {

// A game-services client for tests: records every call, lets the test choose
// availability and outcomes, and holds completions until the test pumps them.
class FakeGameServices : public GameServices {
public:
    // One request the game made, recorded for the test to compare.
    struct Call {
        std::string op;
        std::string id;
        int64_t value = 0;
        // Lets a test compare the log with a list of literal calls, matching op, id and value
        // together.
        friend bool operator==(const Call&, const Call&) = default;
    };

    bool supported = true;
    bool authResult = true;
    bool authenticated = false;
    bool outcome = true; // result reported by completions...
    // Taken when a completion runs, not when the request is made. With {false} here and outcome
    // true, the first of two waiting completions gets false and the second true.
    std::deque<bool> nextOutcomes; // ...unless these, taken one per completion, say otherwise
    std::vector<Call> calls;

    void Init() override { calls.push_back({"init", "", 0}); }
    bool IsSupported() const override { return supported; }
    void Authenticate(Completion done) override {
        calls.push_back({"auth", "", 0});
        // Queued even without a completion, because the signed-in state itself changes only at the
        // pump. authResult is read then too, so a test may still alter it after the call.
        Defer([this, done] {
            authenticated = authResult;
            if (done) done(authResult);
        });
    }
    bool IsAuthenticated() const override { return authenticated; }
    void SignOut() override {
        calls.push_back({"signout", "", 0});
        authenticated = false;
    }
    void UnlockAchievement(const std::string& id, Completion done) override {
        // Unlocks are logged with the value 100, which an expected Call must carry as well.
        calls.push_back({"unlock", id, 100});
        Complete(std::move(done));
    }
    void IncrementAchievement(const std::string& id, int32_t steps, Completion done) override {
        calls.push_back({"increment", id, steps});
        Complete(std::move(done));
    }
    void ShowAchievementsUI() override { calls.push_back({"showAchievements", "", 0}); }
    void ReportScore(const std::string& id, int64_t score, Completion done) override {
        calls.push_back({"score", id, score});
        Complete(std::move(done));
    }
    void ShowLeaderboard(const std::string& id) override { calls.push_back({"showLeaderboard", id, 0}); }
    void ShowLeaderboardsUI() override { calls.push_back({"showLeaderboards", "", 0}); }
    void OpenSavedGame(const std::string& name, ConflictResolver, SlotCompletion done) override {
        calls.push_back({"open", name, 0});
        // Opening never finds a slot: the answer is NotFound with the requested name filled in.
        // The completion is called unchecked, so it must not be empty.
        Defer([done, name] { done(SavedGameStatus::NotFound, SavedGameMetadata{name}); });
    }
    void ReadSavedGame(const SavedGameMetadata& slot, ReadCompletion done) override {
        calls.push_back({"read", slot.name, 0});
        Defer([done] { done(SavedGameStatus::Failure, {}); });
    }
    void ShowSelectSavedGameUI(const std::string& title, int32_t maxSlots, bool, bool, SlotCompletion done) override {
        calls.push_back({"selectSaved", title, maxSlots});
        Defer([done] { done(SavedGameStatus::Cancelled, {}); });
    }
    void Pump() override {
        std::deque<std::function<void()>> due;
        // Swapping the queue out first lets a completion make new requests without disturbing the
        // loop; those wait for the next Pump().
        due.swap(queue_);
        for (auto& f : due) f();
    }

    // Calls of one kind, in order.
    std::vector<Call> Calls(const std::string& op) const {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.op == op) out.push_back(c);
        return out;
    }
    size_t Waiting() const { return queue_.size(); }

private:
    void Defer(std::function<void()> f) { queue_.push_back(std::move(f)); }
    void Complete(Completion done) {
        // A request without a completion queues nothing and uses up no entry of nextOutcomes.
        if (!done) return;
        Defer([this, done] {
            bool ok = outcome;
            if (!nextOutcomes.empty()) {
                ok = nextOutcomes.front();
                nextOutcomes.pop_front();
            }
            done(ok);
        });
    }
    std::deque<std::function<void()>> queue_;
};

} // namespace tolvane::test
