/*
 * Replaces the advertising service with queues the test controls. A load call stores its callback,
 * and a Fill or Fail method later takes the oldest one and answers it. Filling hands the same ad
 * object to the game and to the test, which then raises events on it through the helper methods.
 */
#pragma once
#include "game/economy/ads/AdClient.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace tolvane::test {

// An advertising client whose every completion and event the test sends by hand, in any order
// and as often as it likes (a service that reports a reward twice, revenue before the reward...).
class FakeAdClient : public AdClient {
public:
    // Showing uses the ad up: CanShowAd() turns false after Show() and stays so unless the test
    // sets canShow again. Show() does not check it, and shows counts every call.
    struct FakeRewarded : RewardedAd {
        bool canShow = true;
        bool destroyed = false;
        int shows = 0;
        std::function<void(const AdReward&)> rewardCallback;

        bool CanShowAd() const override { return canShow && !destroyed; }
        void Show(std::function<void(const AdReward&)> cb) override {
            ++shows;
            canShow = false;
            // Kept after use, so EarnReward() can report the same reward several times. Before
            // Show() it is empty and EarnReward() does nothing.
            rewardCallback = std::move(cb);
        }
        void Destroy() override { destroyed = true; }
        std::string GetResponseInfo() const override { return "fake rewarded"; }

        void EarnReward() {
            if (rewardCallback) rewardCallback(AdReward{10, "coins"});
        }
        void Paid(int64_t value) {
            if (OnAdPaid) OnAdPaid(AdValue{value, "USD"});
        }
        void Closed() {
            if (OnAdFullScreenContentClosed) OnAdFullScreenContentClosed();
        }
        void FailToOpen() {
            if (OnAdFullScreenContentFailed) OnAdFullScreenContentFailed(AdError{2, "fake failure"});
        }
    };
    struct FakeInterstitial : InterstitialAd {
        bool canShow = true;
        bool destroyed = false;
        int shows = 0;
        bool CanShowAd() const override { return canShow && !destroyed; }
        void Show() override {
            ++shows;
            canShow = false;
        }
        void Destroy() override { destroyed = true; }
        std::string GetResponseInfo() const override { return "fake interstitial"; }
        void Closed() {
            if (OnAdFullScreenContentClosed) OnAdFullScreenContentClosed();
        }
    };

    int initializations = 0;
    bool childDirected = false;
    std::deque<RewardedLoaded> rewardedRequests;
    std::deque<InterstitialLoaded> interstitialRequests;
    // Unit ids of both ad kinds in the order they were requested; answering a request does not
    // remove its entry.
    std::vector<std::string> units;

    void Initialize(bool cd, std::function<void()> done) override {
        ++initializations;
        childDirected = cd;
        // Unlike the loads, initialization completes inside the call itself.
        if (done) done();
    }
    void LoadInterstitial(std::string_view unit, InterstitialLoaded cb) override {
        units.emplace_back(unit);
        interstitialRequests.push_back(std::move(cb));
    }
    void LoadRewarded(std::string_view unit, RewardedLoaded cb) override {
        units.emplace_back(unit);
        rewardedRequests.push_back(std::move(cb));
    }

    // Completes the oldest rewarded request with a fresh advertisement and returns it.
    std::shared_ptr<FakeRewarded> FillRewarded() {
        auto ad = std::make_shared<FakeRewarded>();
        // Needs a waiting request, since front() on an empty deque is undefined. The callback
        // leaves the queue before it runs, so if it asks for the next ad, that request joins the
        // queue without disturbing this one.
        auto cb = std::move(rewardedRequests.front());
        rewardedRequests.pop_front();
        cb(ad, std::nullopt);
        return ad;
    }
    void FailRewarded() {
        auto cb = std::move(rewardedRequests.front());
        rewardedRequests.pop_front();
        // A failed load passes a null ad with an error, where a filled one passes an ad and no
        // error.
        cb(nullptr, AdError{3, "no fill"});
    }
    std::shared_ptr<FakeInterstitial> FillInterstitial() {
        auto ad = std::make_shared<FakeInterstitial>();
        auto cb = std::move(interstitialRequests.front());
        interstitialRequests.pop_front();
        cb(ad, std::nullopt);
        return ad;
    }
};

} // namespace tolvane::test
