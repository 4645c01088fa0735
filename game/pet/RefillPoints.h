#pragma once
#include "engine/core/Component.h"

#include <cstdint>
#include <string>

namespace tolvane {

// A small pool of action points that refills by one point per interval of real time, up to a
// maximum, and survives restarts (the exploration's stamina). Pools are told apart by componentId.
class RefillPoints : public engine::Component {
public:
    static constexpr const char* KEY_ACTION_POINTS = "refill-XXX-action-points-XXX";
    static constexpr const char* KEY_REFILL_TIME = "refill-XXX-refill-time-XXX";

    std::string componentId;
    int32_t maxActionPoints = 5;
    int64_t refillDelayTime = 1800000; // milliseconds per refilled point

    int32_t actionPoints = 0;
    int64_t lastFullBarTime = 0;

    void Start() override { Refresh(); }
    void OnEnable() override { Refresh(); }

    // Reloads both values from the store (a new pool is full).
    void Refresh();
    // Takes one point; false when none is left. Taking from a full pool starts the interval now.
    bool UseAction();
    // May go beyond the maximum (a rewarded video on a full pool).
    void AddAction(int32_t pointsToAdd);
    // Adds the whole intervals passed since lastFullBarTime; the rest of the time is dropped.
    void ValidateStats();
    // Stores both values and flushes.
    void UpdateParameters();

    std::string PointsKey() const { return KEY_ACTION_POINTS + componentId; }
    std::string TimeKey() const { return KEY_REFILL_TIME + componentId; }
};

} // namespace tolvane
