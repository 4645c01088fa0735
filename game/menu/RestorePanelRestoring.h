#pragma once
#include <cstdint>
#include <string>

namespace tolvane {

// The restore panel's waiting line: "Restoring" with a cycling count of dots, until
// the wait has gone on too long and the panel asks the player to try again later.
class RestorePanelRestoring {
public:
    static constexpr int32_t max = 5;
    static constexpr int64_t maxTime = 30000; // milliseconds
    static constexpr float PERIOD_SECONDS = 0.5f;

    explicit RestorePanelRestoring(int64_t startTime) : startTime_(startTime) {}

    // One half-second step at wall time `now`: false once the wait is over (try again later);
    // otherwise `text` becomes the word followed by the next count of dots (0 to 4).
    bool Step(int64_t now, const std::string& word, std::string& text);

private:
    int64_t startTime_;
    int32_t dots_ = 0;
};

} // namespace tolvane
