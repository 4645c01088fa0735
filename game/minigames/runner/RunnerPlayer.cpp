/*
 * Drives the runner through a run. OnFinger turns a press and its release into a Movement that
 * waits in pending_; FixedUpdate hands it to motion, plays the events of the returned step and
 * moves the controller. Trigger and controller contacts lead to CollectCoin or DragonHitObstacle,
 * and the latter takes a life or calls Death. Once isDead is set, input, movement and contacts are
 * ignored.
 */
#include "game/minigames/runner/RunnerPlayer.h"

#include "engine/render/ParticleSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiRoot.h"
#include "game/core/BackgroundMusic.h"
#include "game/core/FeedbackSound.h"
#include "game/minigames/runner/RunnerCamera.h"
#include "game/minigames/runner/RunnerCollectible.h"
#include "game/minigames/runner/RunnerDragon.h"
#include "game/minigames/runner/RunnerHitRules.h"
#include "game/minigames/runner/RunnerScore.h"
#include "game/minigames/runner/RunnerTags.h"
#include "game/minigames/runner/RunnerTimeManager.h"
#include "game/minigames/runner/UpgradesInfluence.h"
#include "game/minigames/runner/UpgradesManager.h"

namespace tolvane {

RunnerPlayer::~RunnerPlayer() = default;

void RunnerPlayer::Awake() { gameObject().SetTag(std::string(RunnerTags::PLAYER)); }

void RunnerPlayer::Start() {
    // Stays null if the object has no controller; FixedUpdate then does nothing.
    controller_ = GetComponent<engine::CharacterController>();
    startTime = engine::Time::time();
    motion.currentLane = Lane::CENTER;
    LoadLives();
}

void RunnerPlayer::LoadLives() {
    // The cast drops any fraction of the upgrade value instead of rounding it.
    const int count = static_cast<int>(
        UpgradesInfluence::GetUpgradeValue(Upgrade::LIFE, UpgradesManager::GetUpgradeInfluenceFactor(Upgrade::LIFE)));
    lives.Reset(count);
    if (RunnerTimeManager* course = TimeManager()) course->UpdateHealth(lives.lives(), lives.maxLives());
}

void RunnerPlayer::OnEnable() {
    // The flag pairs each AddListener with one RemoveListener, even if enabling is reported twice
    // in a row.
    if (listening_) return;
    engine::UiRoot::Of(world()).Gestures().AddListener(this);
    listening_ = true;
}

void RunnerPlayer::OnDisable() {
    if (!listening_) return;
    // A UI root that is already gone is accepted here, and the flag is cleared either way.
    if (auto* ui = engine::UiRoot::Find(world())) ui->Gestures().RemoveListener(this);
    listening_ = false;
}

void RunnerPlayer::OnFinger(const engine::FingerGesture& finger) {
    if (isDead) return;
    if (finger.down) {
        // A press that began on the UI is not recorded as the start of a swipe. Its release still
        // reaches the classifier, and Swipe drops a result of Nothing.
        if (!finger.beganOverUi) swipe_.Press(finger.id, finger.position);
        return;
    }
    Swipe(swipe_.Release(finger.id, finger.position));
}

void RunnerPlayer::Swipe(Movement m) {
    // A swipe made while a movement is under way is dropped, not kept for later.
    if (isDead || m == Movement::Nothing || motion.InProgress()) return;
    // Holds a single movement: if two swipes arrive before the next fixed frame, the later one
    // replaces the earlier.
    pending_ = m;
}

void RunnerPlayer::FixedUpdate() {
    if (isDead || !controller_) return;
    const float dt = engine::Time::deltaTime();
    // Counted before the opening run is checked, so the number grows in those frames too;
    // DragonHitObstacle passes it to lives.
    ++step_;
    // During the opening run the dragon only goes straight ahead, by speed times dt: 7.5 * 0.02 =
    // 0.15 units in a 0.02 second frame. Swipes are thrown away each frame, so none made now fires
    // when control begins.
    if (engine::Time::time() - startTime < animationDuration) {
        pending_ = Movement::Nothing;
        controller_->Move(forwardVector * motion.speed * dt);
        return;
    }
    if (pending_ != Movement::Nothing) {
        motion.Offer(pending_);
        pending_ = Movement::Nothing;
    }
    const RunnerMotion::Step step =
        motion.Advance(transform().position(), controller_->isGrounded(), controller_->stepOffset, dt);
    ApplyEvents(step.events);
    if (engine::Time::timeScale() == 0.0f || dt == 0.0f) return;
    controller_->Move(step.move);
    if (isDead) return; // the move ran into the last obstacle
    const glm::vec3 at = transform().position();
    const glm::vec3 valid = motion.Validate(at);
    // Written back only when Validate changed something. The fall test then uses the corrected
    // position.
    if (valid != at) transform().SetPosition(valid);
    if (RunnerMotion::HasFallen(valid)) Death();
}

// Replays the kept puff if it still exists and has a particle system; otherwise a new one is made
// under the runner. The weak reference reads as null once the puff is destroyed, so no stale
// pointer is used.
void RunnerPlayer::PuffFlyingUp() {
    if (flyUpEffect.empty()) return;
    if (engine::GameObject* puff = flyUpPuff_.get()) {
        if (auto* particles = puff->GetComponent<engine::ParticleSystem>()) {
            particles->Play();
            return;
        }
    }
    engine::GameObject* puff = world().Instantiate(flyUpEffect, &transform());
    if (!puff) return;
    // Kept for the next flight: the puff fades out but stays.
    if (auto* particles = puff->GetComponent<engine::ParticleSystem>()) particles->destroyWhenDone = false;
    flyUpPuff_ = puff->Weak();
}

// The events are bits and are tested independently, so a value of 5 (FLY_UP and WHOOSH_RIGHT)
// would run both branches. Dragon and camera may be missing; the sounds play without them.
void RunnerPlayer::ApplyEvents(uint32_t events) {
    if (events == RunnerMotion::NONE) return;
    RunnerDragon* dragon = GetRunnerDragon();
    RunnerCamera* camera = GetRunnerCamera();
    if (events & RunnerMotion::FLY_UP) {
        PuffFlyingUp();
        PlayClip(flyUpClip);
        PlayClip(wingsClip, 0.7f);
        if (dragon) dragon->FlyUp();
    }
    if (events & RunnerMotion::WHOOSH_RIGHT) {
        PlayClip(whooshClip);
        if (camera) camera->DoLeanRight();
    }
    if (events & RunnerMotion::WHOOSH_LEFT) {
        PlayClip(whooshClip);
        if (camera) camera->DoLeanLeft();
    }
    if ((events & RunnerMotion::SLIDE) && dragon) dragon->MakeSlide();
    if ((events & RunnerMotion::RECOVER) && dragon) dragon->RecoverFromSlide();
}

void RunnerPlayer::OnTriggerEnter(engine::Collider& other) {
    if (isDead) return;
    engine::GameObject& o = other.gameObject();
    if (o.CompareTag(RunnerTags::COIN)) {
        CollectCoin(o);
        return;
    }
    // The tag alone does not decide: the movement under way is passed too, so the same obstacle
    // can count as a hit or be passed.
    if (RunnerHitRules::IsTriggerHit(o.tag(), motion.movement)) DragonHitObstacle();
}

void RunnerPlayer::OnControllerColliderHit(const engine::ControllerColliderHit& hit) {
    if (isDead || !hit.gameObject) return;
    if (hit.gameObject->CompareTag(RunnerTags::COIN)) {
        CollectCoin(*hit.gameObject);
        return;
    }
    if (!hit.gameObject->CompareTag(RunnerTags::OBSTACLE) || !controller_) return;
    // Touching an obstacle is not enough. The rule compares the contact point with the runner
    // along z, the default running direction, taking the controller's radius and skin width into
    // account.
    if (RunnerHitRules::IsContactHit(hit.point.z, transform().position().z, controller_->radius,
                                     controller_->skinWidth))
        DragonHitObstacle();
}

// Reached from both trigger and controller contacts, so the same coin can be reported more than
// once. The sound does not depend on a RunnerScore being present.
void RunnerPlayer::CollectCoin(engine::GameObject& coin) {
    auto* item = coin.GetComponent<RunnerCollectible>();
    if (!item || !item->Take()) return; // each item counts once
    if (RunnerScore* score = Score()) score->Collect(item->resource);
    PlayClip(collectCoinClip, 0.8f);
}

void RunnerPlayer::DragonHitObstacle() {
    // The time and the frame number let the lives decide whether this hit counts. An ignored one
    // ends here, with no sound and no change to the health display.
    const RunnerLives::Hit result = lives.TakeHit(engine::Time::time(), step_);
    if (result == RunnerLives::Hit::IGNORED) return;
    PlayClip(crashClip, 1.5f);
    if (result == RunnerLives::Hit::DEATH) {
        if (RunnerTimeManager* course = TimeManager()) course->UpdateHealth(0, lives.maxLives());
        Death();
        return;
    }
    if (RunnerTimeManager* course = TimeManager()) course->DragonHitObstacle(lives.lives(), lives.maxLives());
}

void RunnerPlayer::Death() {
    if (isDead) return;
    // Set before anything else, so a further call made while the run is being closed returns at
    // once.
    isDead = true;
    lives.Die();
    pending_ = Movement::Nothing;
    // Death can come from the pause panel or a slowed moment, so normal speed is restored before
    // the score opens the run-over panel.
    engine::Time::setTimeScale(1.0f);
    if (RunnerScore* score = Score()) score->OnDeath();
    StopMusic();
    if (RunnerDragon* dragon = GetRunnerDragon()) dragon->StopAnimations();
}

// This look-up and the three below search again on each call and may return null, which the
// callers here check.
RunnerDragon* RunnerPlayer::GetRunnerDragon() const { return gameObject().GetComponentInChildren<RunnerDragon>(); }

RunnerCamera* RunnerPlayer::GetRunnerCamera() const { return world().FindObjectOfType<RunnerCamera>(); }

RunnerTimeManager* RunnerPlayer::TimeManager() const { return world().FindObjectOfType<RunnerTimeManager>(); }

RunnerScore* RunnerPlayer::Score() const { return GetComponent<RunnerScore>(); }

void RunnerPlayer::PlayClip(const std::string& clip, float volume) {
    if (clip.empty()) return;
    if (FeedbackSound* sound = FeedbackSound::Find(world())) sound->Play(clip, volume);
}

void RunnerPlayer::PauseMusic() {
    // Does nothing if there is no music object or it has no source; the same holds for resuming
    // and stopping.
    if (auto* music = world().FindObjectOfType<BackgroundMusic>(); music && music->Source()) music->Source()->Pause();
}

void RunnerPlayer::ResumeMusic() {
    if (auto* music = world().FindObjectOfType<BackgroundMusic>(); music && music->Source()) music->Source()->UnPause();
}

void RunnerPlayer::StopMusic() {
    if (auto* music = world().FindObjectOfType<BackgroundMusic>(); music && music->Source()) music->Source()->Stop();
}

} // namespace tolvane
