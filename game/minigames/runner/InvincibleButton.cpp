/*
 * Links the shield button to the running course: Awake reads the upgrade factors, the getters turn
 * them into a duration and a delay, and the action passes the duration to RunnerTimeManager.
 */
#include "game/minigames/runner/InvincibleButton.h"

#include "engine/core/World.h"
#include "game/minigames/runner/PowerUpDelay.h"
#include "game/minigames/runner/RunnerTimeManager.h"
#include "game/minigames/runner/UpgradesInfluence.h"
#include "game/minigames/runner/UpgradesManager.h"

namespace tolvane {

void InvincibleButton::Awake() {
    // Until this has run, both getters below work with factors of 0.
    durationFactor = UpgradesManager::GetUpgradeInfluenceFactor(Upgrade::INVINCIBLE_DURATION);
    delayFactor = UpgradesManager::GetUpgradeInfluenceFactor(Upgrade::INVINCIBLE_DELAY);
}

float InvincibleButton::GetUpgradedDurationInSeconds() {
    return UpgradesInfluence::GetUpgradeValue(Upgrade::INVINCIBLE_DURATION, durationFactor);
}

int64_t InvincibleButton::GetUpgradedActionDelay() {
    // The delay leaves in milliseconds, the duration above in seconds.
    return PowerUpDelay::Milliseconds(UpgradesInfluence::GetUpgradeValue(Upgrade::INVINCIBLE_DELAY, delayFactor));
}

void InvincibleButton::OnButtonAction() {
    // Without a course in the world this does nothing.
    if (auto* course = world().FindObjectOfType<RunnerTimeManager>()) course->EnableInvincible(udpatedDurationSeconds);
}

void InvincibleButton::DisableInvincible() {
    if (auto* course = world().FindObjectOfType<RunnerTimeManager>()) course->DisableInvincible();
}

} // namespace tolvane
