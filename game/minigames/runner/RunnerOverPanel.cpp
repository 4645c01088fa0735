/*
 * Shows the result of a run and pays out its haul. Setup stores the numbers and fills the labels
 * and the list, Start adds the haul to the wallet, and Update waits for countDelay and then counts
 * the score up. Setup has to come before Start, because Start adds what collected_ holds at that
 * moment and does not add again.
 */
#include "game/minigames/runner/RunnerOverPanel.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/TlSceneManager.h"
#include "game/core/Utils.h"
#include "game/economy/BackpackContents.h"
#include "game/economy/Granter.h"
#include "game/economy/ResourceCatalogue.h"
#include "game/economy/ResourceListItem.h"
#include "game/economy/ResourcesMemory.h"
#include "game/minigames/runner/RunnerSound.h"

#include <algorithm>

namespace tolvane {

void RunnerOverPanel::Setup(int32_t finalScore, int32_t lastBestScore, const std::map<Resource, int32_t>& collected) {
    finalScore_ = finalScore;
    lastBest_ = lastBestScore;
    collected_ = collected;
    ShowHaul();
}

void RunnerOverPanel::ShowHaul() {
    if (scoreLabel) scoreLabel->SetText("0");
    if (bestLabel) {
        // The comparison below is strict: 120 after a best of 100 is announced as a new best,
        // while a second 100 keeps the plain caption.
        const int32_t best = std::max(finalScore_, lastBest_);
        bestLabel->SetText(
            Utils::Translate(finalScore_ > lastBest_ ? TextKey("runner/newBest") : TextKey("bestScore")) + ": " +
            Utils::FormatNumber(best));
    }
    const bool empty = collected_.empty();
    if (haulCaption)
        haulCaption->SetText(Utils::Translate(empty ? TextKey("runner/nothingCollected") : TextKey("runner/haul")));
    // A video that would double nothing is not offered.
    if (videoButton) videoButton->active = !empty;
    if (!haulList) return;
    for (const BackpackEntry& e : BackpackContents::Build(ResourceCatalogue::Default(), collected_, true)) {
        auto& row = haulList->Add<ResourceListItem>(e);
        row.SetName("haul-" + std::string(ResourceName(e.resource)));
    }
}

void RunnerOverPanel::Start() {
    // The haul enters the wallet once, whatever opens or reopens the panel.
    if (!added_) {
        added_ = true;
        ResourcesMemory::AddResources(collected_);
    }
    InitAd();
    wait_ = countDelay;
}

void RunnerOverPanel::Update() {
    // Unscaled time lets the count run at its own pace even if the game's time scale is zero.
    const float dt = engine::Time::unscaledDeltaTime();
    if (wait_ > 0.0f) {
        wait_ -= dt;
        if (wait_ > 0.0f) return;
        counting_ = true;
        if (FeedbackSound* sound = FeedbackSound::Find(world())) sound->Play(RunnerSound::COUNTING);
    }
    if (!counting_) return;
    // Adds 110% of the final score per second, so a count takes about 0.9 seconds whatever its
    // size: 550 points rise by 605 a second and stop at 550. A score of zero finishes in its first
    // frame.
    shown_ = std::min(static_cast<float>(finalScore_), shown_ + static_cast<float>(finalScore_) * 1.1f * dt);
    if (shown_ >= static_cast<float>(finalScore_)) counting_ = false;
    const auto whole = static_cast<int32_t>(shown_);
    // The label is rewritten only when the whole number changes; lastShown_ starts at -1 so that
    // the first 0 counts as a change.
    if (whole != lastShown_ && scoreLabel) {
        lastShown_ = whole;
        scoreLabel->SetText(Utils::FormatNumber(whole));
    }
}

void RunnerOverPanel::HandleAdReward() {
    // Comes on top of what Start has already added, which is how the haul is doubled.
    for (const auto& [resource, count] : collected_) Granter::grantResource(resource, count);
}

void RunnerOverPanel::OnPlayButton() {
    if (!DelayedTouch::TryTouch()) return;
    FeedbackSound::Button(world());
    engine::Time::setTimeScale(1.0f);
    TlSceneManager::Load(TlScenes::DRAGON_RUNNER_GAME);
}

void RunnerOverPanel::ToMenu() {
    if (!DelayedTouch::TryTouch()) return;
    FeedbackSound::Button(world());
    engine::Time::setTimeScale(1.0f);
    // The direct load is the fallback for when the fade-out reports that it did not start.
    if (!TlSceneManager::PlayFadeOut(TlScenes::DRAGON_RUNNER_MENU)) TlSceneManager::Load(TlScenes::DRAGON_RUNNER_MENU);
}

} // namespace tolvane
