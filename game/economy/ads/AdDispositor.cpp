/*
 * Asks the shared interstitial controller, if one exists, to show its ad.
 */
#include "game/economy/ads/AdDispositor.h"

#include "game/economy/ads/AdInterstitial.h"

namespace tolvane {

void AdDispositor::Start() {
    if (AdInterstitial::instance) AdInterstitial::instance->ShowAd();
}

} // namespace tolvane
