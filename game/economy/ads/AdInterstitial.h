#pragma once
#include "engine/core/Component.h"
#include "game/economy/ads/InterstitialAd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Widget;
}

namespace tolvane {

// The one interstitial controller of a run: made in the first scene and kept across scene
// loads. It loads an interstitial only when the gate (fifteen minutes, fifth home visit)
// is open as it starts, and shows it when a scene asks and the gate is still open.
class AdInterstitial : public engine::Component {
public:
    static AdInterstitial* instance;

    std::shared_ptr<InterstitialAd> interstitial;
    int64_t componentId = 0;
    engine::Widget* AdLoadedStatus = nullptr;
    std::string adUnitId;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LoadInterstitialAd();
    // Shows the loaded interstitial when the gate is open, and starts the fifteen minutes again.
    void ShowAd();
    void DestroyAd();

private:
    void RegisterEventHandlers(InterstitialAd& ad);
    uint64_t loadToken_ = 0;
};

} // namespace tolvane
