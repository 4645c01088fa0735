/*
 * Plays the part of an advertising service with the game's own cards. Loads and initialization
 * only queue a completion; Pump runs the queue on a later frame and then moves the clock of the
 * card on screen. A loaded ad's Show places a session in the shared State, where the view finds it
 * through Showing, and Close ends it and tells the ad. The client owns State, while ads and queued
 * loads hold it weakly, so both may outlive the client.
 */
#include "game/economy/ads/HouseAds.h"

#include "game/economy/ads/HouseAdFeature.h"

#include <string>
#include <vector>

namespace tolvane {

struct HouseAds::State {
    bool enabled = true;
    bool childDirected = false;
    std::size_t nextFeature = 0;
    std::vector<std::function<void()>> queue;
    // The card on screen and what to tell when it ends.
    std::optional<HouseAdSession> session;
    std::function<void()> onClosed;

    // Hands out the features in turn: with six of them, 5 is followed by 0. The turn is taken when
    // a load completes, so an ad that is never shown still uses one up.
    std::size_t TakeFeature() {
        const std::size_t count = HouseAdFeature::All().size();
        const std::size_t f = nextFeature % count;
        nextFeature = (nextFeature + 1) % count;
        return f;
    }
};

namespace {

// What the ads hold of their client: nothing keeps the client alive, and a card shown
// after the client is gone simply does not appear.
using WeakState = std::weak_ptr<HouseAds::State>;

std::string Response(std::string_view kind, std::size_t feature) {
    return "house " + std::string(kind) + " #" + std::to_string(feature);
}

// What both house cards share: one showing per card, gone when destroyed or when the client is.
template <class Ad> class HouseCard : public Ad {
public:
    HouseCard(WeakState state, std::size_t feature) : state_(std::move(state)), feature_(feature) {}
    // The flag is shared with the callbacks stored in State, which may outlive this ad; clearing
    // it keeps them from touching a deleted object.
    ~HouseCard() override { *alive_ = false; }

    bool CanShowAd() const override {
        auto s = state_.lock();
        return s && !shown_ && !destroyed_ && !s->session;
    }
    // Silences further events and forbids showing, but leaves a card already on screen there until
    // it is closed.
    void Destroy() override {
        destroyed_ = true;
        *alive_ = false;
    }

protected:
    WeakState state_;
    std::size_t feature_;
    bool shown_ = false;
    bool destroyed_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class HouseInterstitial : public HouseCard<InterstitialAd> {
public:
    using HouseCard::HouseCard;

    void Show() override {
        auto s = state_.lock();
        if (!s) return;
        if (!CanShowAd()) {
            if (OnAdFullScreenContentFailed)
                OnAdFullScreenContentFailed(AdError{1, "the advertisement cannot be shown"});
            return;
        }
        // Never reset, so each loaded ad can be shown once; the next showing needs a new load.
        shown_ = true;
        s->session.emplace(HouseAdSession::Kind::INTERSTITIAL, feature_);
        // The flag is tested before the handler because `this` may be gone by the time the card
        // closes.
        s->onClosed = [this, life = alive_] {
            if (*life && OnAdFullScreenContentClosed) OnAdFullScreenContentClosed();
        };
        if (OnAdFullScreenContentOpened) OnAdFullScreenContentOpened();
        if (OnAdImpressionRecorded) OnAdImpressionRecorded();
        if (OnAdPaid) OnAdPaid(AdValue{0, "USD"}); // a house card earns nothing
    }
    std::string GetResponseInfo() const override { return Response("interstitial", feature_); }
};

class HouseRewarded : public HouseCard<RewardedAd> {
public:
    using HouseCard::HouseCard;

    void Show(std::function<void(const AdReward&)> onUserEarnedReward) override {
        auto s = state_.lock();
        if (!s) return;
        if (!CanShowAd()) {
            if (OnAdFullScreenContentFailed)
                OnAdFullScreenContentFailed(AdError{1, "the advertisement cannot be shown"});
            return;
        }
        shown_ = true;
        auto life = alive_;
        // The reward is paid from the session's clock while the card is still up, so it comes
        // before the closed event. Skipping ends the session first and the callback is dropped
        // with it.
        s->session.emplace(HouseAdSession::Kind::REWARDED, feature_, [life, reward = std::move(onUserEarnedReward)] {
            if (*life && reward) reward(AdReward{1.0, "reward"});
        });
        s->onClosed = [this, life] {
            if (*life && OnAdFullScreenContentClosed) OnAdFullScreenContentClosed();
        };
        if (OnAdPaid) OnAdPaid(AdValue{0, "USD"});
    }
    std::string GetResponseInfo() const override { return Response("rewarded", feature_); }
};

const AdError kNoFill{3, "No fill: advertisements are switched off"};

} // namespace

HouseAds::HouseAds(bool enabled) : state_(std::make_shared<State>()) { state_->enabled = enabled; }
HouseAds::~HouseAds() = default;

bool HouseAds::enabled() const { return state_->enabled; }
bool HouseAds::childDirected() const { return state_->childDirected; }

void HouseAds::Initialize(bool childDirected, std::function<void()> onInitialized) {
    // Sticky: once any call has asked for child-directed treatment, a later false does not lift
    // it.
    state_->childDirected = state_->childDirected || childDirected;
    if (onInitialized) state_->queue.push_back(std::move(onInitialized));
}

void HouseAds::LoadInterstitial(std::string_view, InterstitialLoaded onLoaded) {
    if (!onLoaded) return;
    // The queue lives inside State, so a strong reference captured in it would form a cycle and
    // keep State alive.
    WeakState weak = state_;
    state_->queue.push_back([weak, onLoaded = std::move(onLoaded)] {
        auto s = weak.lock();
        if (!s) return;
        // Checked when the completion runs, so a refused load also answers through the queue and
        // not from inside the call.
        if (!s->enabled) return onLoaded(nullptr, kNoFill);
        onLoaded(std::make_shared<HouseInterstitial>(weak, s->TakeFeature()), std::nullopt);
    });
}

void HouseAds::LoadRewarded(std::string_view, RewardedLoaded onLoaded) {
    if (!onLoaded) return;
    WeakState weak = state_;
    state_->queue.push_back([weak, onLoaded = std::move(onLoaded)] {
        auto s = weak.lock();
        if (!s) return;
        if (!s->enabled) return onLoaded(nullptr, kNoFill);
        onLoaded(std::make_shared<HouseRewarded>(weak, s->TakeFeature()), std::nullopt);
    });
}

void HouseAds::Pump(double realDeltaSeconds) {
    // Completions queued by these completions wait for the next frame, as a service's would.
    std::vector<std::function<void()>> due;
    due.swap(state_->queue);
    // A completion may destroy this client; the extra reference keeps State valid for the line
    // after the loop. A card shown by a completion already receives this frame's time.
    auto keep = state_;
    for (auto& f : due) f();
    if (keep->session) keep->session->Advance(realDeltaSeconds);
}

const HouseAdSession* HouseAds::Showing() const { return state_->session ? &*state_->session : nullptr; }

bool HouseAds::Close() {
    if (!state_->session || !state_->session->CanClose()) return false;
    state_->session.reset();
    // The handler is moved out and the slot emptied before the call, because the handler may show
    // another ad, which fills both session and onClosed again. Clearing afterwards would wipe the
    // new card's handler.
    auto closed = std::move(state_->onClosed);
    state_->onClosed = nullptr;
    if (closed) closed();
    return true;
}

} // namespace tolvane
