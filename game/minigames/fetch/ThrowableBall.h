#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/input/GestureListener.h"
#include "game/minigames/fetch/Balls.h"
#include "game/pet/BallPickup.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine {
class Animator;
class BoxCollider;
class SoundPlayer;
} // namespace engine

namespace tolvane {

class DragonMover;
class ExplorationHud;

// The ball of the fetch game (the object named "FetchingBall"): it hovers in front of the camera
// until the player drags and flicks it, flies and bounces, and drives the dragon's chase, pick-up
// and return. Each ball brought back cheers the dragon up and counts a fetched ball.
class ThrowableBall : public engine::Component, public engine::GestureListener, public BallPickup {
public:
    enum class BallState : int32_t {
        STANDBY = 0,
        THROWN = 1,
        TOUCH_GROUND_FETCH = 2,
        DRAGGED = 3,
        PREPARE_PICK = 4,
        PICK_UP = 5,
        TURNING_BACK = 6,
        RETURN = 7,
        FINISH = 8,
    };

    // The ball hovers this far in front of the camera and this much lower.
    static constexpr float HOVER_DISTANCE = 8.0f;
    static constexpr float HOVER_DROP = 1.0f;
    // A drag starts only this close (canvas units) to where the ball shows.
    static constexpr float GRAB_RADIUS = 300.0f;
    // The contact strength that makes the landing heard, and the one that also raises the effect.
    static constexpr float SOUND_IMPULSE = 1.5f;
    static constexpr float EFFECT_IMPULSE = 4.0f;
    static constexpr float RADIUS = 0.5f;
    // On the hills: the share of the fall speed it bounces back with, of the run it keeps.
    static constexpr float GROUND_BOUNCE = 0.45f;
    static constexpr float GROUND_GRIP = 0.9f;
    // Slower than this the thrown ball lies still.
    static constexpr float RESTING_SPEED = 0.2f;
    // Where the ball sits in the jaw.
    static constexpr glm::vec3 JAW_POSITION{-0.42f, 0.0f, 0.15f};

    // Scene content: the models and landing sounds by ball, the throw sound and the hit effects.
    std::string basicBall, soccerBall, bombBall, eyeBall, spikeBall, yoyoBall, wheelBall;
    std::string basicSound, soccerSound, bombSound, eyeSound, spikeSound, yoyoSound, wheelSound;
    std::string throwSound;
    std::string bombEffect, fxHitEffect;
    // Where the sounds are heard; the scene's feedback sound when not set.
    engine::SoundPlayer* audioSource = nullptr;

    BallState ballState = BallState::STANDBY;
    std::vector<glm::vec3> ballPos;
    glm::vec3 startPos{0.0f};
    float elapsedTime = 0.0f;
    float speed = 0.0f;
    float cameraDragonDistance = 0.0f;
    Balls currentBallType = Balls::BASIC;
    std::string touchDownSound;

    void setBallState(BallState state) { ballState = state; }
    // Shows the model of the ball in use (again: the ball shop calls it when it closes).
    void InitBall();
    // The grab has landed: a ball still waiting in the jaw is picked up.
    void PickUp() override;
    // The flick that throws the ball; false when it does not count.
    bool Throw(float flickDuration);
    // One frame of the chase; public so the steps can be checked without a renderer.
    void Step();
    // A contact of the given strength with the ground.
    void Landed(float impulse);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;
    void OnDrag(const engine::DragGesture& drag) override;
    void OnFlick(const engine::FlickGesture& flick) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    struct SavedBox {
        engine::WeakRef<engine::BoxCollider> box;
        glm::vec3 center, size;
    };
    engine::GameObject* Dragon() const { return dragon_.get(); }
    engine::Animator* DragonAnimator() const;
    DragonMover* Mover() const;
    ExplorationHud* Hud() const;
    engine::GameObject* Camera() const;
    void Hover();
    void KeepAboveGround();
    void FollowFinger();
    void ChaseStep(bool landed);
    void Grab();
    void ReturnStep();
    void FinishFetch();
    void NarrowDragonColliders();
    void RestoreDragonColliders();
    const std::string& ModelFor(Balls ball) const;
    const std::string& SoundFor(Balls ball) const;

    engine::WeakRef<engine::GameObject> dragon_, camera_, hud_, ballObject_;
    std::vector<SavedBox> savedBoxes_;
    glm::vec2 finger_{0.0f};
    bool dragEnded_ = false;
    bool listening_ = false;
};

} // namespace tolvane
