/*
 * Runs a rewarded video through its life: load, hold, show, pay out, then load the next. The
 * service's answers are not acted on where they arrive; they are posted to the Ads queue and run
 * later on the main thread, after a check that the component is still alive. A token that rises
 * with every load and every destroy tells a current answer from a stale one. Subclasses hook in
 * through OnAdLoaded and OnReward.
 */
#include "game/economy/RewardedAdBase.h"

#include "engine/core/Log.h"
#include "engine/ui/Widget.h"
#include "game/economy/ads/Ads.h"

#include <atomic>
#include <sstream>

namespace tolvane {

void RewardedAdBase::InitializeAdsSdk() {
    if (AdClient* client = Ads::Client())
        client->Initialize(/*childDirected*/ true, [] { engine::LogInfo("Mobile ads initialized"); });
}

void RewardedAdBase::LoadAd() {
    DestroyAd();
    engine::LogInfo("Loading rewarded ad.");
    AdClient* client = Ads::Client();
    if (!client) return;
    // The first LoadAd moves the token from 0 to 1 inside DestroyAd and to 2 here. A second call
    // makes it 4, so an answer still carrying 2 is recognised as stale.
    const uint64_t token = ++loadToken_;
    // The completion may come from the service's thread: hand it to the main thread, and
    // drop it there when this component is gone by then.
    auto life = std::weak_ptr<const engine::Liveness>(liveness());
    client->LoadRewarded(adUnitId, [this, token, life](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
        Ads::Post([this, token, life, ad = std::move(ad), error = std::move(error)]() mutable {
            // The lock must come before any use of `this`, which may be dangling by now. An ad
            // that arrives too late has no owner, so it is destroyed here.
            auto l = life.lock();
            if (!l || !l->alive) {
                if (ad) ad->Destroy();
                return;
            }
            const std::string text = error ? error->ToString() : std::string();
            HandleLoaded(token, std::move(ad), error ? &text : nullptr);
        });
    });
}

void RewardedAdBase::HandleLoaded(uint64_t token, std::shared_ptr<RewardedAd> ad, const std::string* error) {
    // The token is tested before the error, so a superseded request neither logs a failure nor
    // replaces the video now held.
    if (token != loadToken_) {
        if (ad) ad->Destroy();
        return;
    }
    if (error) {
        engine::LogError("Rewarded ad failed to load an ad with error : " + *error);
        if (ad) ad->Destroy();
        return;
    }
    if (!ad) {
        engine::LogError("Unexpected error: Rewarded load event fired with null ad and null error.");
        return;
    }
    engine::LogInfo("Rewarded ad loaded with response : " + ad->GetResponseInfo());
    // The ad is stored and its handlers attached before OnAdLoaded, so a subclass may call watchAd
    // from there.
    rewardBasedVideo = std::move(ad);
    RegisterEventHandlers(*rewardBasedVideo);
    if (AdLoadedStatus) AdLoadedStatus->active = true;
    OnAdLoaded();
}

void RewardedAdBase::watchAd() {
    if (CanShowRewardedAd()) {
        engine::LogInfo("Showing rewarded ad.");
        // One reward per video shown, however often the service reports it, and always
        // delivered inside a frame.
        auto earned = std::make_shared<std::atomic<bool>>(false);
        auto life = std::weak_ptr<const engine::Liveness>(liveness());
        rewardBasedVideo->Show([this, earned, life](const AdReward& reward) {
            // exchange returns the old value: the first report gets false and goes on, later ones
            // get true and stop. It is atomic because reports may come from different threads.
            if (earned->exchange(true)) return;
            Ads::Post([this, life, reward] {
                auto l = life.lock();
                if (!l || !l->alive) return;
                // The amount and type the service reports only reach the log; OnReward receives an
                // empty AdValue.
                OnReward(AdValue{});
                std::ostringstream line;
                line << "Rewarded ad granted a reward: " << reward.amount << " " << reward.type;
                engine::LogInfo(line.str());
            });
        });
    } else {
        engine::LogError("Rewarded ad is not ready yet.");
    }
    if (AdLoadedStatus) AdLoadedStatus->active = false;
}

void RewardedAdBase::DestroyAd() {
    // Raised even when no video is held, so a load still under way is cancelled too.
    ++loadToken_;
    if (!rewardBasedVideo) return;
    engine::LogInfo("Destroying rewarded ad.");
    // Handlers come off before Destroy, so an event raised while destroying cannot queue another
    // LoadAd.
    UnregisterEventHandlers();
    rewardBasedVideo->Destroy();
    rewardBasedVideo.reset();
    if (AdLoadedStatus) AdLoadedStatus->active = false;
}

bool RewardedAdBase::CanShowRewardedAd() const { return rewardBasedVideo && rewardBasedVideo->CanShowAd(); }

void RewardedAdBase::OnDestroy() { DestroyAd(); }

void RewardedAdBase::RegisterEventHandlers(RewardedAd& ad) {
    auto life = std::weak_ptr<const engine::Liveness>(liveness());
    auto onMain = [life](std::function<void()> work) {
        Ads::Post([life, work = std::move(work)] {
            auto l = life.lock();
            if (l && l->alive) work();
        });
    };
    // Revenue is only worth a log line; rewards come from the reward-earned callback alone.
    ad.OnAdPaid = [](const AdValue& value) {
        engine::LogInfo("Rewarded ad paid " + std::to_string(value.value) + " " + value.currencyCode + ".");
    };
    ad.OnAdFullScreenContentClosed = [this, onMain] {
        onMain([this] {
            engine::LogInfo("Rewarded ad full screen content closed.");
            // LoadAd clears the very handler that led here, so it has to run from the queue and
            // not inside the ad's own callback.
            LoadAd();
        });
    };
    ad.OnAdFullScreenContentFailed = [this, onMain](const AdError& error) {
        onMain([this, text = error.ToString()] {
            engine::LogError("Rewarded ad failed to open full screen content with error : " + text);
            LoadAd();
        });
    };
}

void RewardedAdBase::UnregisterEventHandlers() {
    if (!rewardBasedVideo) return;
    rewardBasedVideo->OnAdPaid = nullptr;
    rewardBasedVideo->OnAdFullScreenContentClosed = nullptr;
    rewardBasedVideo->OnAdFullScreenContentFailed = nullptr;
}

} // namespace tolvane
