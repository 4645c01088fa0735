#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace tolvane {

// Where counters and achievements are published. The game services sit above them, so
// their wrapper plugs itself in here when a client is installed; with none, nothing is
// published and counted steps wait as the unsynchronised backlog.
class AchievementsPublisher {
public:
    using ResultAction = std::function<void(bool success)>;

    virtual ~AchievementsPublisher() = default;
    virtual bool IsAvailable() = 0;
    virtual void Unlock(const std::string& id) = 0;
    // `done`, when set, learns whether the service took the steps.
    virtual void Increment(const std::string& id, int32_t steps, ResultAction done) = 0;

    static void Set(AchievementsPublisher* publisher);
    // The installed publisher while it is available, else nullptr.
    static AchievementsPublisher* Available();
};

} // namespace tolvane
