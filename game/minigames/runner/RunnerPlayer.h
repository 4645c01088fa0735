#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/input/GestureListener.h"
#include "engine/physics/ControllerColliderHit.h"
#include "game/minigames/runner/RunnerLives.h"
#include "game/minigames/runner/RunnerMotion.h"
#include "game/minigames/runner/SwipeClassifier.h"

#include <glm/vec3.hpp>

#include <string>

namespace engine {
class CharacterController;
}

namespace tolvane {

class RunnerCamera;
class RunnerDragon;
class RunnerScore;
class RunnerTimeManager;
class BackgroundMusic;

// The running dragon: reads the player's swipes, moves the character controller one fixed frame at
// a time, collects what it runs into, loses lives on obstacles and ends the run when they are gone
// or it falls off the track.
class RunnerPlayer : public engine::Component, public engine::GestureListener, public engine::ControllerHitReceiver {
public:
    std::string collectCoinClip, whooshClip, flyUpClip, crashClip, wingsClip;
    std::string flyUpEffect; // template shown when flying up
    glm::vec3 forwardVector{0.0f, 0.0f, 1.0f};
    float animationDuration = 1.0f; // seconds of the opening run
    double startTime = 0.0;
    bool isDead = false;

    RunnerMotion motion;
    RunnerLives lives;

    ~RunnerPlayer() override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;
    void OnFinger(const engine::FingerGesture& finger) override;

    // Scenario and test entry: a swipe as if the first finger had made it.
    void Swipe(Movement m);
    void CollectCoin(engine::GameObject& coin);
    void DragonHitObstacle();
    // Ends the run once: the score's end, the music stops, the dragon stands still.
    void Death();
    // Reads the life upgrade: the lives of this run.
    void LoadLives();

    RunnerDragon* GetRunnerDragon() const;
    RunnerCamera* GetRunnerCamera() const;
    RunnerTimeManager* TimeManager() const;
    RunnerScore* Score() const;

    void PlayClip(const std::string& clip, float volume = 1.0f);
    void PauseMusic();
    void ResumeMusic();
    void StopMusic();

private:
    void ApplyEvents(uint32_t events);
    void PuffFlyingUp();

    engine::CharacterController* controller_ = nullptr;
    Movement pending_ = Movement::Nothing;
    SwipeClassifier swipe_;
    bool listening_ = false;
    uint64_t step_ = 0; // fixed frames run, for "one hit a frame"
    // The fly-up puff, made at the first flight and played again at each later one (a run flies up
    // hundreds of times; making it anew each time would allocate in the middle of the run).
    engine::WeakRef<engine::GameObject> flyUpPuff_;
};

} // namespace tolvane
