/*
 * Keeps one interstitial loaded and shows it on request. The first instance to wake claims the
 * static pointer and survives scene changes; later ones destroy their own object. Start loads the
 * first ad if the gate is open, ShowAd checks the gate again, and closing or failing loads the
 * next one. Service answers pass through the Ads queue, where liveness and a load token are
 * checked before any state is touched.
 */
#include "game/economy/ads/AdInterstitial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Widget.h"
#include "game/core/GameClock.h"
#include "game/core/GameMemory.h"
#include "game/economy/ads/Admob.h"
#include "game/economy/ads/Ads.h"

#include <sstream>

namespace tolvane {

AdInterstitial* AdInterstitial::instance = nullptr;

void AdInterstitial::Awake() {
    componentId = GameClock::GetTime();
    // Runs before the default unit id is filled in, so a duplicate leaves with nothing set up and
    // the first controller stays in charge.
    if (instance && instance != this) {
        world().Destroy(gameObject());
        return;
    }
    instance = this;
    world().DontDestroyOnLoad(gameObject());
    if (adUnitId.empty()) adUnitId = std::string(Admob::AD_INTERSTITIAL_MAIN);
}

void AdInterstitial::Start() {
    // Keeps a duplicate that is waiting to be destroyed from loading an ad of its own.
    if (instance != this) return;
    // A run that starts with the gate closed shows no interstitial at all.
    if (!GameMemory::CanShowAds()) return;
    if (AdClient* client = Ads::Client())
        client->Initialize(/*childDirected*/ true, [] { engine::LogInfo("Mobile ads initialized"); });
    LoadInterstitialAd();
}

void AdInterstitial::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the real controller, hence the
    // comparison.
    if (instance == this) instance = nullptr;
    DestroyAd();
}

void AdInterstitial::LoadInterstitialAd() {
    if (adUnitId.empty()) return;
    // The held ad is dropped before the client is looked up, so without a client the controller
    // ends up with no ad at all.
    DestroyAd();
    AdClient* client = Ads::Client();
    if (!client) return;
    const uint64_t token = ++loadToken_;
    auto life = std::weak_ptr<const engine::Liveness>(liveness());
    client->LoadInterstitial(
        adUnitId, [this, token, life](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
            Ads::Post([this, token, life, ad = std::move(ad), error = std::move(error)] {
                auto l = life.lock();
                // The order counts: loadToken_ belongs to this object and may only be read once
                // the object is known to be alive.
                const bool current = l && l->alive && token == loadToken_;
                if (!current || error || !ad) {
                    if (ad) ad->Destroy();
                    // A stale answer is dropped silently; only a failure of the current request is
                    // logged. With neither ad nor error the text is "no advertisement".
                    if (current)
                        engine::LogError("interstitial ad failed to load an ad with error : " +
                                         (error ? error->ToString() : std::string("no advertisement")));
                    return;
                }
                engine::LogInfo("Interstitial ad loaded with response : " + ad->GetResponseInfo());
                interstitial = ad;
                RegisterEventHandlers(*interstitial);
                if (AdLoadedStatus) AdLoadedStatus->active = true;
            });
        });
}

void AdInterstitial::ShowAd() {
    // The gate may have closed since the ad was loaded, so it is tested again at the moment of
    // showing.
    if (!interstitial || !interstitial->CanShowAd() || !GameMemory::CanShowAds()) return;
    interstitial->Show();
    // The ad stays held after Show; its closed or failed event leads to LoadInterstitialAd, which
    // releases it.
    GameMemory::UpdateAdsTimestampDelay();
    if (AdLoadedStatus) AdLoadedStatus->active = false;
}

void AdInterstitial::DestroyAd() {
    ++loadToken_;
    if (!interstitial) return;
    // Handlers are removed before Destroy, so an event raised by it cannot start another load.
    interstitial->OnAdPaid = nullptr;
    interstitial->OnAdImpressionRecorded = nullptr;
    interstitial->OnAdClicked = nullptr;
    interstitial->OnAdFullScreenContentOpened = nullptr;
    interstitial->OnAdFullScreenContentClosed = nullptr;
    interstitial->OnAdFullScreenContentFailed = nullptr;
    interstitial->Destroy();
    interstitial.reset();
}

void AdInterstitial::RegisterEventHandlers(InterstitialAd& ad) {
    auto life = std::weak_ptr<const engine::Liveness>(liveness());
    auto onMain = [life](std::function<void()> work) {
        Ads::Post([life, work = std::move(work)] {
            auto l = life.lock();
            if (l && l->alive) work();
        });
    };
    ad.OnAdPaid = [](const AdValue& v) {
        engine::LogInfo("Interstitial ad paid " + std::to_string(v.value) + " " + v.currencyCode + ".");
    };
    ad.OnAdImpressionRecorded = [] { engine::LogInfo("Interstitial ad recorded an impression."); };
    ad.OnAdClicked = [] { engine::LogInfo("Interstitial ad was clicked."); };
    ad.OnAdFullScreenContentOpened = [] { engine::LogInfo("Interstitial ad full screen content opened."); };
    // This reload does not ask the gate, so an ad may wait loaded until ShowAd finds the gate
    // open. It is posted because loading clears this handler.
    ad.OnAdFullScreenContentClosed = [this, onMain] { onMain([this] { LoadInterstitialAd(); }); };
    ad.OnAdFullScreenContentFailed = [this, onMain](const AdError& e) {
        onMain([this, text = e.ToString()] {
            engine::LogError("Interstitial ad failed to open full screen content with error : " + text);
            LoadInterstitialAd();
        });
    };
}

} // namespace tolvane
