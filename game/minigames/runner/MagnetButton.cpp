/*
 * Links the magnet button to the running course: upgrade factors read in Awake shape its duration
 * and delay, and RunnerTimeManager switches the effect on and off.
 */
#include "game/minigames/runner/MagnetButton.h"

#include "engine/core/World.h"
#include "game/minigames/runner/PowerUpDelay.h"
#include "game/minigames/runner/RunnerTimeManager.h"
#include "game/minigames/runner/UpgradesInfluence.h"
#include "game/minigames/runner/UpgradesManager.h"

namespace tolvane {

void MagnetButton::Awake() {
    // Both factors are 0 until read here, so the getters depend on Awake having run.
    durationFactor = UpgradesManager::GetUpgradeInfluenceFactor(Upgrade::MAGNET_DURATION);
    delayFactor = UpgradesManager::GetUpgradeInfluenceFactor(Upgrade::MAGNET_DELAY);
}

float MagnetButton::GetUpgradedDurationInSeconds() {
    return UpgradesInfluence::GetUpgradeValue(Upgrade::MAGNET_DURATION, durationFactor);
}

int64_t MagnetButton::GetUpgradedActionDelay() {
    // Converted to milliseconds, unlike the duration, which stays in seconds.
    return PowerUpDelay::Milliseconds(UpgradesInfluence::GetUpgradeValue(Upgrade::MAGNET_DELAY, delayFactor));
}

void MagnetButton::OnButtonAction() {
    // The course is looked up at each use; if there is none, nothing happens.
    if (auto* course = world().FindObjectOfType<RunnerTimeManager>()) course->EnableMagnet(udpatedDurationSeconds);
}

void MagnetButton::DisableMagnet() {
    if (auto* course = world().FindObjectOfType<RunnerTimeManager>()) course->DisableMagnet();
}

} // namespace tolvane
