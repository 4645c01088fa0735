/*
 * Holds the advertising client in use and the queue that carries work from its callbacks to the
 * main thread. Register adds the command-line option, the scenario commands and the scene hook;
 * Start then creates the house client, and Stop takes it down. Any thread may Post;
 * RunMainThreadWork, called with the frame's time, pumps the client and runs what was queued.
 */
#include "game/economy/ads/Ads.h"

#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/runtime/CommandLine.h"
#include "engine/runtime/ScenarioCommands.h"
#include "game/economy/AdPanel.h"
#include "game/economy/ads/AdsPump.h"
#include "game/economy/ads/HouseAds.h"

#include <mutex>
#include <vector>

namespace tolvane {

namespace {

std::unique_ptr<HouseAds> g_house;
// Does not own its target: it points at g_house after Start, or at whatever SetClient was given,
// which the caller must keep alive.
AdClient* g_client = nullptr;
int g_loadedHandler = 0;

// Guards g_queue alone.
std::mutex g_queueMutex;
std::vector<std::function<void()>> g_queue;

const char* KindName(const HouseAdSession* s) {
    if (!s) return "none";
    return s->kind() == HouseAdSession::Kind::INTERSTITIAL ? "interstitial" : "rewarded";
}

// The first open panel that offers a video (the one on top when several are open).
AdPanel* OpenAdPanel(engine::World& world) {
    // Later matches overwrite earlier ones, so with several open panels the last one listed is
    // returned.
    AdPanel* found = nullptr;
    for (AdPanel* p : world.FindObjectsOfType<AdPanel>())
        if (p->isActiveAndEnabled() && p->videoButton) found = p;
    return found;
}

// ads expect-showing none|interstitial|rewarded | ads close | ads watch | ads expect-video available|grey
std::string CheckAdsLine(const engine::ScenarioLine& l) {
    const auto& a = l.args;
    if (a.size() == 2 && a[0] == "expect-showing" && (a[1] == "none" || a[1] == "interstitial" || a[1] == "rewarded"))
        return {};
    if (a.size() == 1 && (a[0] == "close" || a[0] == "watch")) return {};
    if (a.size() == 2 && a[0] == "expect-video" && (a[1] == "available" || a[1] == "grey")) return {};
    return "expect-showing none|interstitial|rewarded, close, watch or expect-video available|grey";
}

// Reads a[0] and a[1] without a size test, so the line must have passed CheckAdsLine. An empty
// result means success; other text is the reason for failure.
std::string RunAdsLine(engine::ScenarioContext& ctx, const engine::ScenarioLine& l) {
    const auto& a = l.args;
    HouseAds* house = Ads::House();
    if (a[0] == "expect-showing") {
        const char* showing = KindName(house ? house->Showing() : nullptr);
        if (a[1] != showing) return std::string("the screen shows ") + showing;
    } else if (a[0] == "close") {
        if (!house || !house->Showing()) return "no advertisement is on screen";
        if (!house->Close()) return "the advertisement cannot be closed yet";
    } else if (a[0] == "watch") {
        AdPanel* panel = OpenAdPanel(ctx.world());
        if (!panel) return "no open panel offers a video";
        panel->WatchAd();
    } else if (a[0] == "expect-video") {
        AdPanel* panel = OpenAdPanel(ctx.world());
        if (!panel) return "no open panel offers a video";
        const bool grey = panel->IsVideoButtonGrey();
        if (grey != (a[1] == "grey")) return std::string("the video button is ") + (grey ? "grey" : "available");
    }
    return {};
}

} // namespace

// Each step first checks whether it was done, so repeated calls add nothing; a handler id of 0
// stands for not yet added.
void Ads::Register() {
    if (!engine::CommandLine::IsRegistered("--ads"))
        engine::CommandLine::Register("--ads", true, "advertisements: on (default), or off so that none ever loads",
                                      "on|off");
    if (!engine::ScenarioCommands::Find("ads"))
        engine::ScenarioCommands::Register("ads", "ads expect-showing KIND|close|watch|expect-video available|grey",
                                           CheckAdsLine, RunAdsLine);
    if (!g_loadedHandler)
        g_loadedHandler = engine::Scenes::AddLoadedHandler([](const std::string&) { AdsPump::EnsureInWorld(); });
}

bool Ads::Start(std::string* error) {
    const std::string mode = engine::CommandLine::Value("--ads", "on");
    // A bad value returns before anything is replaced, so the previous client stays in place.
    if (mode != "on" && mode != "off") {
        if (error) *error = "--ads takes on or off, not " + mode;
        return false;
    }
    // The client is made with "off" as well, so Client() is not null in that mode.
    g_house = std::make_unique<HouseAds>(mode == "on");
    g_client = g_house.get();
    return true;
}

void Ads::Stop() {
    DiscardPostedWork();
    // Cleared before the house client is freed, so Client() cannot hand out a dangling pointer.
    g_client = nullptr;
    g_house.reset();
}

AdClient* Ads::Client() { return g_client; }

// Gives null when there is no client or when SetClient installed one of another type.
HouseAds* Ads::House() { return dynamic_cast<HouseAds*>(g_client); }

void Ads::SetClient(AdClient* client) {
    // Work queued on behalf of the earlier client is dropped, not run against the new one.
    DiscardPostedWork();
    g_client = client;
}

void Ads::Post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(g_queueMutex);
    g_queue.push_back(std::move(work));
}

void Ads::RunMainThreadWork(double realDeltaSeconds) {
    // Pumping first lets work that the client posts during Pump run in this same call.
    if (g_client) g_client->Pump(realDeltaSeconds);
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(g_queueMutex);
        // Taking the whole queue lets the work run without the lock, which Post needs and which
        // cannot be taken twice by one thread. If two items are due and the first posts a third,
        // two run now and the third waits for the next call.
        due.swap(g_queue);
    }
    for (auto& work : due) work();
}

void Ads::DiscardPostedWork() {
    std::lock_guard lock(g_queueMutex);
    g_queue.clear();
}

} // namespace tolvane
