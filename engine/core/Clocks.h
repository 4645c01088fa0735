#pragma once
#include <cstdint>

namespace engine {

// Wall-clock time in Unix milliseconds: everything stored and every span across runs.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual int64_t NowMs() const = 0;
};

// Seconds since start-up that never go back: throttles inside one run of the app.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual double Seconds() const = 0;
};

// The system's clocks, used by the windowed game.
class SystemWallClock : public WallClock {
public:
    int64_t NowMs() const override;
};
// The steady system clock, counted from when the app started.
class SystemMonotonicClock : public MonotonicClock {
public:
    SystemMonotonicClock();
    double Seconds() const override;

private:
    int64_t startNs_;
};

// Clocks a test or the headless runner sets and advances by hand.
class ManualWallClock : public WallClock {
public:
    explicit ManualWallClock(int64_t nowMs = 0) : now_(nowMs) {}
    int64_t NowMs() const override { return now_; }
    void Set(int64_t nowMs) { now_ = nowMs; }
    void Advance(int64_t ms) { now_ += ms; }

private:
    int64_t now_;
};
// A run-time clock that only moves when told to.
class ManualMonotonicClock : public MonotonicClock {
public:
    double Seconds() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0.0;
};

// The process-wide clocks. Defaults are the system clocks; the app or a test may replace them.
const WallClock& Wall();
// The run-time clock throttles read.
const MonotonicClock& Monotonic();
// Replaces the wall clock (nullptr restores the system one).
void SetWallClock(const WallClock* clock);
// Replaces the run-time clock (nullptr restores the system one).
void SetMonotonicClock(const MonotonicClock* clock);

} // namespace engine
