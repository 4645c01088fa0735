#pragma once
#include "game/economy/ads/AdClient.h"

#include <functional>
#include <memory>
#include <string>

namespace tolvane {

class HouseAds;

// The run's advertising client, and the main-thread queue every advertisement callback
// goes through: the service may call back from its own threads, the game's handlers only
// ever run inside a frame.
class Ads {
public:
    // Registers `--ads on|off` and the scenario command `ads`.
    static void Register();
    // After the command line is parsed: makes the house advertisements (every load fails
    // with `--ads off`). False (with *error) for another value.
    static bool Start(std::string* error);
    static void Stop();

    // The client in use; nullptr when none (every advertisement then is "not available").
    static AdClient* Client();
    // The house advertisements when they are the client (the card view draws them).
    static HouseAds* House();
    // Tests put their own client in; nullptr removes it.
    static void SetClient(AdClient* client);

    // Queues work for the next frame's main-thread step. Safe from any thread.
    static void Post(std::function<void()> work);
    // The main-thread step: the client's own pump, then the queued work.
    static void RunMainThreadWork(double realDeltaSeconds);
    // Drops queued work (tests, end of run).
    static void DiscardPostedWork();
};

} // namespace tolvane
