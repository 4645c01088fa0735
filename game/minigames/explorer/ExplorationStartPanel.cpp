/*
 * Lets the player spend a stamina point to start, or leave. Awake sets up the pool, Start draws it
 * once, and Update then looks after the video, its reward and the refusal message every frame but
 * redraws the points only every 100 ms. All waiting is measured with GameClock, so it goes on
 * while the world stands still.
 */
#include "game/minigames/explorer/ExplorationStartPanel.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/GameClock.h"
#include "game/core/TlSceneManager.h"
#include "game/core/Utils.h"
#include "game/minigames/explorer/ExplorerGameController.h"
#include "game/pet/RefillPoints.h"

namespace tolvane {

void ExplorationStartPanel::Awake() {
    // A pool set beforehand is kept; otherwise the one on the same object is used.
    if (!refillPoints) refillPoints = GetComponent<RefillPoints>();
    if (refillPoints) {
        // Set in Awake so that the pool has its name and size before Start's Refresh validates it.
        refillPoints->componentId = STAMINA_POOL;
        refillPoints->maxActionPoints = maxActionPoints;
    }
}

void ExplorationStartPanel::Start() {
    InitAd();
    // Puts the last refresh 750 ms back, well over the 100 ms delay, so the first Update draws
    // again at once.
    lastUpdate_ = GameClock::GetTime() - 750;
    if (outOfStaminaMessage) outOfStaminaMessage->active = false;
    Refresh();
}

void ExplorationStartPanel::Update() {
    // The world stands still behind the panel: its video is looked after every frame.
    UpdateVideoAdButton();
    if (rewardIsAvailable) TryToGrantReward();
    const int64_t now = GameClock::GetTime();
    if (outOfStaminaMessage && outOfStaminaMessage->active && now >= messageUntil_) outOfStaminaMessage->active = false;
    if (now - lastUpdate_ < REFRESH_DELAY) return;
    lastUpdate_ = now;
    Refresh();
}

void ExplorationStartPanel::Refresh() {
    if (!refillPoints) return;
    // Comes before the points are read, so everything drawn below rests on the validated state.
    refillPoints->ValidateStats();
    const int32_t points = refillPoints->actionPoints;
    // With 2 points, places 0 and 1 get the full colour and the rest the empty one; places without
    // a panel are skipped.
    for (std::size_t i = 0; i < staminaPoints.size(); ++i)
        if (staminaPoints[i])
            staminaPoints[i]->color = engine::Color::FromRgb(int32_t(i) < points ? FULL_COLOR : EMPTY_COLOR);
    if (pointsCounter)
        pointsCounter->SetText(Utils::FormatNumber(points) + " / " +
                               Utils::FormatNumber(refillPoints->maxActionPoints));
    if (timer) {
        const bool full = points >= refillPoints->maxActionPoints;
        timer->active = !full;
        if (!full) {
            // Time left until the next refill, counted from the pool's last refill mark; one
            // already due is shown as zero, not as a negative time.
            const int64_t left = refillPoints->lastFullBarTime + refillPoints->refillDelayTime - GameClock::GetTime();
            timer->SetText(Utils::FormatBuildableItemSecondsAsTime(left > 0 ? left : 0, 1));
        }
    }
}

void ExplorationStartPanel::HandleAdReward() {
    // Redrawn right after, so the new point shows without waiting for the next timed refresh.
    if (refillPoints) refillPoints->AddAction(1);
    Refresh();
}

void ExplorationStartPanel::StartButton() {
    if (!DelayedTouch::TryTouch()) return;
    FeedbackSound::Button(world());
    // UseAction both checks and spends, so the exploration starts only when a point was taken.
    // Without a pool the touch ends in the refusal below.
    if (refillPoints && refillPoints->UseAction()) {
        if (ExplorerGameController* game = ExplorerGameController::Find(world())) game->StartExplorer();
        world().Destroy(gameObject());
        return;
    }
    if (outOfStaminaMessage) outOfStaminaMessage->active = true;
    // On the wall clock, as the world stands still behind the panel; a new refusal starts it again.
    messageUntil_ = GameClock::GetTime() + int64_t(OUT_OF_STAMINA_TIME * 1000.0f);
}

void ExplorationStartPanel::CloseButton() {
    if (!DelayedTouch::TryTouch()) return;
    FeedbackSound::Button(world());
    // Ends the standstill before leaving, so that it is not carried into the next scene.
    engine::Time::setTimeScale(1.0f);
    if (!TlSceneManager::PlayFadeOut(TlScenes::GAME_REGULAR)) TlSceneManager::Load(TlScenes::GAME_REGULAR);
}

void ExplorationStartPanel::HandleBackKey() {
    // The back key does not pass the DelayedTouch gate, so this flag keeps repeated presses from
    // going back more than one step.
    if (leaving_) return;
    leaving_ = true;
    FeedbackSound::Button(world());
    engine::Time::setTimeScale(1.0f);
    TlSceneManager::GoBack();
}

} // namespace tolvane
