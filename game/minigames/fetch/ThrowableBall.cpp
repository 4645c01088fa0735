/*
 * Runs one fetch round as a state machine, from the hovering ball to its return. Start finds the
 * dragon, camera and HUD, fixes the hover spot and narrows the dragon's colliders. OnDrag only
 * stores the finger; Update moves the ball and records one position a frame, from which Throw
 * works out the force. Step then drives the chase until Grab puts the ball in the jaw, where the
 * round waits for PickUp. The walk back ends in FinishFetch, which restores the colliders, calls
 * for the next throw and destroys this ball.
 */
#include "game/minigames/fetch/ThrowableBall.h"

#include "engine/anim/Animator.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/CameraComponent.h"
#include "engine/ui/UiRoot.h"
#include "game/core/FeedbackSound.h"
#include "game/core/Tags.h"
#include "game/minigames/fetch/BallsMemory.h"
#include "game/minigames/fetch/FetchingBallGame.h"
#include "game/minigames/fetch/GameDebugOptions.h"
#include "game/minigames/fetch/ThrowRules.h"
#include "game/pet/AnimateRegular.h"
#include "game/pet/Animations.h"
#include "game/pet/DragonMemory.h"
#include "game/pet/DragonMover.h"
#include "game/pet/DragonParams.h"
#include "game/pet/ExplorationHud.h"
#include "game/pet/GameCamera.h"
#include "game/pet/TerrainHeight.h"
#include "game/progression/Stat.h"
#include "game/progression/StatsMemory.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace tolvane {

namespace {
constexpr float kTwoPi = 6.2831855f;
// A full turn takes 360 / 50 = 7.2 seconds.
constexpr float kSpinDegreesPerSecond = 50.0f;
// Radians of the sine per second, so one bob up and down lasts about 2.1 seconds.
constexpr float kBobSpeed = 3.0f;
constexpr float kBobHeight = 0.2f;

glm::vec2 Flat(const glm::vec3& v) { return glm::vec2(v.x, v.z); }

// Searches depth first and returns the first match, testing a child before its own descendants.
// The root itself is not tested, and null means that no descendant has the tag.
engine::GameObject* TaggedBelow(engine::Transform& root, std::string_view tag) {
    for (engine::Transform* child : root.children()) {
        if (child->gameObject().tag() == tag) return &child->gameObject();
        if (engine::GameObject* found = TaggedBelow(*child, tag)) return found;
    }
    return nullptr;
}
} // namespace

// Looked up afresh on each call, and null without a dragon, so callers test the result before use.
engine::Animator* ThrowableBall::DragonAnimator() const {
    return Dragon() ? Dragon()->GetComponentInChildren<engine::Animator>() : nullptr;
}

DragonMover* ThrowableBall::Mover() const { return Dragon() ? Dragon()->GetComponent<DragonMover>() : nullptr; }

ExplorationHud* ThrowableBall::Hud() const { return hud_ ? hud_->GetComponent<ExplorationHud>() : nullptr; }

engine::GameObject* ThrowableBall::Camera() const { return camera_.get(); }

void ThrowableBall::Start() {
    if (engine::GameObject* d = world().FindWithTag(Tags::DRAGON)) dragon_ = d->Weak();
    if (engine::GameObject* c = world().FindWithTag(Tags::MAIN_CAMERA)) camera_ = c->Weak();
    if (engine::GameObject* h = world().FindWithTag(Tags::GAME_UI_ACTIONS)) hud_ = h->Weak();
    if (!audioSource) audioSource = FeedbackSound::Find(world());

    // The dragon never knocks its own ball about.
    if (engine::GameObject* d = Dragon())
        for (engine::Collider* mine : gameObject().GetComponentsInChildren<engine::Collider>())
            for (engine::Collider* its : d->GetComponentsInChildren<engine::Collider>())
                engine::Physics::IgnoreCollision(*mine, *its);

    GameCamera* orbit = Camera() ? Camera()->GetComponent<GameCamera>() : nullptr;
    // ReturnStep measures the end of the walk back against this distance. Without an orbit
    // component it comes from the current stadium instead.
    cameraDragonDistance =
        orbit ? orbit->GetFetchDistances().fetch : GameCamera::DistancesFor(DragonMemory::getDragonStadium()).fetch;
    if (orbit) {
        orbit->SetEnabled(true);
        orbit->setX(0.0f);
    }
    // A moment later the camera stays where it is and the dragon faces the ball.
    Invoke(
        [this] {
            // Camera and dragon are fetched again because this runs after Start has returned, when
            // either may be gone.
            if (engine::GameObject* c = Camera())
                if (auto* o = c->GetComponent<GameCamera>()) o->SetEnabled(false);
            if (engine::GameObject* d = Dragon()) {
                const glm::vec3 at = d->transform().position();
                // The target takes the dragon's own height, so a ball hovering higher or lower
                // does not tilt the dragon.
                d->transform().SetRotation(DragonMover::TurnTowards(d->transform().rotation(), at,
                                                                    glm::vec3(startPos.x, at.y, startPos.z), 1.0f));
            }
        },
        0.01f);

    if (engine::GameObject* c = Camera()) {
        // The camera may not have been placed behind the dragon yet: place it now.
        if (orbit && orbit->target) orbit->LateUpdate();
        // A camera at (0, 5, 0) looking along +z gives a hover spot of (0, 4, 8).
        startPos =
            c->transform().position() + c->transform().forward() * HOVER_DISTANCE - glm::vec3(0.0f, HOVER_DROP, 0.0f);
    } else {
        startPos = transform().position();
    }
    transform().SetPosition(startPos);
    InitBall();

    if (auto* body = GetComponent<engine::Rigidbody>()) {
        // Until Throw clears this, Hover and FollowFinger set the position themselves, and gravity
        // must not pull the ball away.
        body->SetKinematic(true);
        body->SetCollisionDetection(engine::PhysicsBody::Detection::Continuous);
    }
    if (ExplorationHud* hud = Hud()) hud->HideAccelerationButton();
    // Undone by FinishFetch, or by OnDestroy if the round is cut short.
    NarrowDragonColliders();
}

void ThrowableBall::OnEnable() {
    // The flag keeps the ball from being added twice as a listener, which would deliver each
    // gesture twice.
    if (listening_) return;
    engine::UiRoot::Of(world()).Gestures().AddListener(this);
    listening_ = true;
}

void ThrowableBall::OnDisable() {
    if (!listening_) return;
    // The UI may already be gone, and then there is no listener list to leave; the flag is cleared
    // either way.
    if (auto* ui = engine::UiRoot::Find(world())) ui->Gestures().RemoveListener(this);
    listening_ = false;
}

// Covers a ball destroyed in mid-round. After FinishFetch the saved list is already empty and this
// does nothing.
void ThrowableBall::OnDestroy() { RestoreDragonColliders(); }

// The default covers the basic ball and any value without a case. The result refers to a field of
// this component, so it must not outlive it.
const std::string& ThrowableBall::ModelFor(Balls ball) const {
    switch (ball) {
    case Balls::SOCCER: return soccerBall;
    case Balls::EYE: return eyeBall;
    case Balls::YOYO: return yoyoBall;
    case Balls::WHEEL: return wheelBall;
    case Balls::SPIKE: return spikeBall;
    case Balls::BOMB: return bombBall;
    default: return basicBall;
    }
}

const std::string& ThrowableBall::SoundFor(Balls ball) const {
    switch (ball) {
    case Balls::SOCCER: return soccerSound;
    case Balls::EYE: return eyeSound;
    case Balls::YOYO: return yoyoSound;
    case Balls::WHEEL: return wheelSound;
    case Balls::SPIKE: return spikeSound;
    case Balls::BOMB: return bombSound;
    default: return basicSound;
    }
}

// Can run again on a live ball: the old model goes first, then model, sound and type are set
// together, so that Landed plays and shows what matches the visible ball.
void ThrowableBall::InitBall() {
    currentBallType = BallsMemory::getActiveBall();
    if (engine::GameObject* old = ballObject_.get()) world().Destroy(old);
    // Cleared at once, so that an empty model name leaves no reference to the model just
    // destroyed.
    ballObject_ = {};
    const std::string& model = ModelFor(currentBallType);
    if (!model.empty())
        if (engine::GameObject* made = world().Instantiate(model, &transform())) {
            // The model is a child at the ball's own centre, so moving this object moves it too.
            made->transform().SetLocalPosition(glm::vec3(0.0f));
            ballObject_ = made->Weak();
        }
    touchDownSound = SoundFor(currentBallType);
}

void ThrowableBall::NarrowDragonColliders() {
    engine::GameObject* d = Dragon();
    // A second pass would save the narrowed boxes as the originals and lose the real sizes, so it
    // stops while any are saved.
    if (!d || !savedBoxes_.empty()) return;
    const auto boxes = d->GetComponentsInChildren<engine::BoxCollider>();
    if (boxes.empty()) return;
    // Every box takes the centre, width and height of the first, with a depth of 1: if the first
    // is 4 x 3 x 6, all become 4 x 3 x 1.
    const glm::vec3 centre = boxes.front()->center();
    const glm::vec3 size(boxes.front()->size().x, boxes.front()->size().y, 1.0f);
    for (engine::BoxCollider* box : boxes) {
        // Saved before the two setters below overwrite the values.
        savedBoxes_.push_back({box->Weak(box), box->center(), box->size()});
        box->SetCenter(centre);
        box->SetSize(size);
    }
}

void ThrowableBall::RestoreDragonColliders() {
    // A box destroyed in the meantime gives null and is skipped. Emptying the list afterwards
    // makes a second call harmless and lets the boxes be narrowed again.
    for (const SavedBox& s : savedBoxes_)
        if (engine::BoxCollider* box = s.box.get()) {
            box->SetCenter(s.center);
            box->SetSize(s.size);
        }
    savedBoxes_.clear();
}

// The order matters: a drag that ended is settled first, so the ball hovers in the same frame; the
// position is recorded after the finger has moved it; and the ground correction precedes Step, so
// the chase measures to the corrected spot. The camera turns last, towards where the ball ended
// up.
void ThrowableBall::Update() {
    if (ballState == BallState::DRAGGED && dragEnded_) {
        // The finger left without a flick: the ball floats back.
        ballState = BallState::STANDBY;
        // A flick that arrives after this finds fewer than three positions and throws nothing.
        ballPos.clear();
    }
    dragEnded_ = false;
    if (ballState == BallState::STANDBY) Hover();
    if (ballState == BallState::DRAGGED) {
        FollowFinger();
        // One entry per frame of dragging. Throw reads the newest ones, so the spacing between
        // entries is the frame time.
        ballPos.push_back(transform().position());
    }
    KeepAboveGround();
    Step();
    // The camera holds still during a drag because FollowFinger builds its plane from the camera's
    // forward direction; turning it would shift the plane under the finger.
    if (ballState != BallState::DRAGGED && ballState != BallState::RETURN)
        if (engine::GameObject* c = Camera())
            c->transform().LookAt(transform().position() + glm::vec3(0.0f, 1.0f, 0.0f));
}

void ThrowableBall::KeepAboveGround() {
    // In the other states the ball is placed by hand or carried in the jaw, so the terrain must
    // not push it.
    if (ballState != BallState::THROWN && ballState != BallState::TOUCH_GROUND_FETCH) return;
    auto* body = GetComponent<engine::Rigidbody>();
    TerrainHeight* ground = TerrainHeight::Find(world());
    if (!body || body->isKinematic() || !ground) return;
    glm::vec3 p = transform().position();
    // The position is the ball's centre, so it may sink no lower than one radius above the ground:
    // terrain at 2 gives a floor of 2.5.
    const float floor = ground->HeightAt(p.x, p.z) + RADIUS;
    if (p.y >= floor) return;
    // The rolling hills are the ground the ball bounces on, as the flat solids are.
    glm::vec3 v = body->velocity();
    // Mass times fall speed is an impulse, comparable with the one OnCollisionEnter passes on. A
    // ball of mass 1 falling at 4 gives 4. It is taken before the velocity is changed below.
    const float hit = v.y < 0.0f ? -v.y * body->mass() : 0.0f;
    p.y = floor;
    transform().SetPosition(p);
    // A fall at 4 comes back up at 4 * 0.45 = 1.8.
    if (v.y < 0.0f) v.y = -v.y * GROUND_BOUNCE;
    // Ends the ever smaller bounces: a fall slower than about 1.1 would rebound below 0.5 and
    // stops instead, which lets the ball come to rest for ChaseStep.
    if (v.y < 0.5f) v.y = 0.0f;
    // Applied in each frame that finds the ball below the floor, so a rolling ball loses a tenth
    // of its run each time.
    v.x *= GROUND_GRIP;
    v.z *= GROUND_GRIP;
    body->SetVelocity(v);
    // Only a falling ball counts as landing; one already moving up or level is just lifted to the
    // floor.
    if (hit > 0.0f) Landed(hit);
}

void ThrowableBall::Hover() {
    const float dt = engine::Time::deltaTime();
    // The turn is applied on the left, so the ball spins about the world's vertical whatever its
    // own tilt.
    transform().SetRotation(glm::angleAxis(glm::radians(kSpinDegreesPerSecond * dt), glm::vec3(0, 1, 0)) *
                            transform().rotation());
    // This is the phase of the sine in radians, not seconds. It starts again at zero after a full
    // circle, so it does not grow without end.
    elapsedTime += kBobSpeed * dt;
    if (elapsedTime >= kTwoPi) elapsedTime = 0.0f;
    // Computed from the fixed hover spot and not from the last position, so errors do not add up
    // and a ball let go is back here at once.
    transform().SetPosition(startPos + glm::vec3(0.0f, 1.0f, 0.0f) * (std::sin(elapsedTime) * kBobHeight));
}

void ThrowableBall::FollowFinger() {
    engine::GameObject* c = Camera();
    auto* lens = c ? c->GetComponent<engine::CameraComponent>() : nullptr;
    auto* ui = engine::UiRoot::Find(world());
    if (!lens || !ui) return;
    // The finger moves the ball on the upright plane through its hover spot.
    const engine::Ray ray = lens->ScreenPointToRay(finger_, ui->Canvas().Size());
    // The plane faces the camera and passes through startPos. Dividing the distance along the
    // normal by the ray's share of that direction gives the length along the ray: 8 ahead with a
    // share of 0.8 gives t = 10.
    const glm::vec3 normal = c->transform().forward();
    const float facing = glm::dot(ray.direction, normal);
    // A ray almost parallel to the plane would divide by nearly zero and fling the ball far off;
    // the ball keeps its place instead.
    if (std::abs(facing) < 1e-4f) return;
    const float t = glm::dot(startPos - ray.origin, normal) / facing;
    // A negative t would put the crossing point behind the camera.
    if (t > 0.0f) transform().SetPosition(ray.origin + ray.direction * t);
}

// Changes only the state and the stored finger position; Update moves the ball. A drag that began
// over the UI, too far from the ball or outside STANDBY never reaches DRAGGED, so its later phases
// are ignored.
void ThrowableBall::OnDrag(const engine::DragGesture& drag) {
    if (drag.phase == engine::GesturePhase::BEGAN) {
        if (drag.beganOverUi || ballState != BallState::STANDBY) return;
        engine::GameObject* c = Camera();
        auto* lens = c ? c->GetComponent<engine::CameraComponent>() : nullptr;
        auto* ui = engine::UiRoot::Find(world());
        if (!lens || !ui) return;
        const auto shown = lens->WorldToScreenPoint(transform().position(), ui->Canvas().Size());
        // Measured from where the finger first came down, not from where it is now. An empty
        // result means the ball has no screen position to compare with.
        if (!shown || glm::length(*shown - drag.start) > GRAB_RADIUS) return;
        ballState = BallState::DRAGGED;
        ballPos.clear();
        finger_ = drag.position;
        dragEnded_ = false;
    } else if (ballState == BallState::DRAGGED) {
        finger_ = drag.position;
        // A flick may follow in the same breath; the ball lets go at the next frame if none does.
        if (drag.phase == engine::GesturePhase::ENDED) dragEnded_ = true;
    }
}

void ThrowableBall::OnFlick(const engine::FlickGesture& flick) {
    if (!flick.beganOverUi) Throw(flick.duration);
}

// Returns false before changing anything, so a flick that does not count leaves the drag as it
// was.
bool ThrowableBall::Throw(float flickDuration) {
    if (ballState != BallState::STANDBY && ballState != BallState::DRAGGED) return false;
    // The force needs the spot three steps back; a flick too short to have one throws nothing.
    if (ballPos.size() < 3) return false;
    // The flick's duration multiplies the option's speed: option 3 over 0.1 seconds gives 10000 *
    // 0.1 = 1000.
    speed = ThrowRules::SpeedFor(GameDebugOptions::GetBallSpeed()) * flickDuration;
    if (audioSource && !throwSound.empty()) audioSource->PlayOneShot(throwSound);
    ballState = BallState::THROWN;
    dragEnded_ = false;
    // With five recorded positions this reads index 2, two entries before the newest. At speed
    // 1000, a move of 0.3 forward becomes 300, then 300 * 2.75 = 825.
    const glm::vec3 force = ThrowRules::Force(speed, transform().position() - ballPos[ballPos.size() - 3]);
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        // A kinematic body ignores forces, so this must come before AddForce.
        body->SetKinematic(false);
        body->SetCollisionDetection(engine::PhysicsBody::Detection::Continuous);
        body->AddForce(force, engine::ForceMode::Acceleration);
    }
    if (engine::Animator* a = DragonAnimator()) {
        a->SetTrigger(Animations::flyHash);
        // ChaseStep reads this flag back to choose the flying pace.
        a->SetBool(Animations::FLY_FLAG, true);
    }
    if (ExplorationHud* hud = Hud()) hud->ShowAccelerationButton();
    return true;
}

// Separate tests rather than an else chain, so a state reached in one test is handled by the next
// in the same frame. PREPARE_PICK has no branch: the round waits there until PickUp moves it on.
void ThrowableBall::Step() {
    if (ballState == BallState::THROWN) ChaseStep(false);
    if (ballState == BallState::TOUCH_GROUND_FETCH) ChaseStep(true);
    if (ballState == BallState::PICK_UP) {
        if (engine::Animator* a = DragonAnimator()) {
            a->SetBool(Animations::WALK, true);
            a->SetTrigger(Animations::walkHash);
        }
        ballState = BallState::RETURN;
    }
    if (ballState == BallState::RETURN) ReturnStep();
}

// The flag tells whether the dragon has come down for the ball, which depends on distance alone;
// the ball need not have touched the ground.
void ThrowableBall::ChaseStep(bool landed) {
    engine::GameObject* d = Dragon();
    DragonMover* mover = Mover();
    if (!d || !mover) return;
    const glm::vec3 ball = transform().position();
    const glm::vec3 at = d->transform().position();
    mover->rotateTowards(ball);
    const glm::vec3 to = ball - at;
    const float reach = glm::length(to);
    // The dragon keeps to the ground, so it sets off once it faces the ball's spot on it.
    const glm::vec2 across = Flat(to);
    const glm::vec2 ahead = Flat(d->transform().forward());
    // Either vector can be almost zero, as when the dragon stands right under the ball, and
    // normalizing it would give no usable direction. A cosine of 0.7 lets the dragon move within
    // about 45 degrees of the ball.
    if (glm::length(across) > 1e-4f && glm::length(ahead) > 1e-4f &&
        glm::dot(glm::normalize(ahead), glm::normalize(across)) > ThrowRules::FACING) {
        engine::Animator* a = DragonAnimator();
        mover->moveForward(a && a->GetBool(Animations::FLY_FLAG) ? DragonMover::FLY_PACE : 1.0f);
    }
    // A ball come to rest out of reach (in a tree's crown) is reached from below it; one still
    // flying over the dragon's head is not caught.
    const auto* body = GetComponent<engine::Rigidbody>();
    // Speed is tested only once the dragon is down, and a kinematic body does not count as lying
    // still.
    const bool resting = landed && body && !body->isKinematic() && glm::length(body->velocity()) < RESTING_SPEED;
    // A still ball 5 above the dragon and 1 to the side counts as 1 away, not about 5.1, and so
    // comes within the grab distance of 2.
    const float distance = resting ? glm::length(Flat(ball) - Flat(at)) : reach;
    engine::Animator* a = DragonAnimator();
    if (!landed) {
        if (distance <= ThrowRules::LANDING_DISTANCE) {
            if (a) {
                a->SetBool(Animations::FLY_FLAG, false);
                a->SetBool(Animations::WALK, true);
                a->SetTrigger(Animations::walkHash);
            }
            // Step goes straight on to ChaseStep(true) in this same frame.
            ballState = BallState::TOUCH_GROUND_FETCH;
        }
        return;
    }
    // The bands are tested from the nearest outwards: at 1.5 the dragon grabs, at 6 it walks, at
    // 12 it flies again, as when the ball rolls on.
    if (distance <= ThrowRules::GRAB_DISTANCE) {
        if (a) {
            a->SetBool(Animations::WALK, true);
            a->SetTrigger(Animations::walkHash);
        }
        Grab();
    } else if (distance <= ThrowRules::WALKING_DISTANCE) {
        if (a) {
            a->SetTrigger(Animations::walkHash);
            a->SetBool(Animations::WALK, true);
        }
    } else if (a) {
        a->SetTrigger(Animations::flyHash);
        a->SetBool(Animations::FLY_FLAG, true);
    }
}

void ThrowableBall::Grab() {
    // Without its body the ball is no longer moved by physics and can follow the jaw.
    if (auto* body = GetComponent<engine::Rigidbody>()) world().Destroy(body);
    // PickUp accepts only this state, so it is set before the grab action starts.
    ballState = BallState::PREPARE_PICK;
    engine::GameObject* d = Dragon();
    if (!d) return;
    if (auto* grabber = d->GetComponentInChildren<AnimateRegular>()) grabber->grabAction(gameObject());
    if (engine::GameObject* jaw = TaggedBelow(d->transform(), Tags::DRAGON_JAW)) {
        // Parented first, because the offset that follows is relative to the jaw. If no jaw is
        // found, the ball stays where it is and the round goes on.
        transform().SetParent(&jaw->transform(), false);
        transform().SetLocalPosition(JAW_POSITION);
    }
}

void ThrowableBall::PickUp() {
    // Only a ball still waiting in the jaw: a new ball made after a quick stop and restart stays put.
    if (ballState == BallState::PREPARE_PICK) ballState = BallState::PICK_UP;
}

void ThrowableBall::ReturnStep() {
    engine::GameObject* d = Dragon();
    DragonMover* mover = Mover();
    engine::GameObject* c = Camera();
    if (!d || !mover || !c) return;
    if (engine::Animator* a = DragonAnimator()) {
        a->SetBool(Animations::WALK, true);
        a->SetTrigger(Animations::walkHash);
    }
    mover->rotateTowards(c->transform().position());
    // Measured across the ground, so the camera's height does not count. A fetch distance of 30
    // ends the walk at 18 from the camera.
    if (glm::length(Flat(c->transform().position()) - Flat(d->transform().position())) <=
        cameraDragonDistance - ThrowRules::RETURN_MARGIN)
        FinishFetch();
    else
        mover->moveForward();
}

void ThrowableBall::FinishFetch() {
    // Counted once: the ball is gone at the end of the frame and never steps again.
    ballState = BallState::FINISH;
    if (engine::Animator* a = DragonAnimator()) {
        a->SetBool(Animations::FLY_FLAG, false);
        a->SetBool(Animations::WALK, false);
    }
    // Leaves the jaw first, so the ball is no longer part of the dragon when it is destroyed.
    transform().SetParent(nullptr, true);
    // Must come before throwBall: a new ball narrowing the boxes before they are restored would
    // save the narrowed sizes as its originals.
    RestoreDragonColliders();
    if (engine::GameObject* g = world().FindWithTag(Tags::FETCHING_BALL_GAME))
        if (auto* game = g->GetComponent<FetchingBallGame>()) game->throwBall();
    // The object lasts until the end of the frame, so the lines below can still use its members.
    world().Destroy(&gameObject());
    DragonMemory::updateHappiness(DragonParams::DRAGON_PARAMS_CHANGER *
                                  DragonParams::DRAGON_PARAMS_INTERACTION_CHANGER * 10.0f);
    if (ExplorationHud* hud = Hud()) hud->HideAccelerationButton();
    StatsMemory::IncrementStat(Stat::FETCHER_FETCHED_BALLS, 1);
}

void ThrowableBall::OnCollisionEnter(const engine::Collision& collision) {
    // Contacts with anything not tagged as terrain make no sound and no effect.
    if (!collision.gameObject || collision.gameObject->tag() != Tags::TERRAIN) return;
    Landed(glm::length(collision.impulse));
}

// Hill contacts from KeepAboveGround and collisions with solid terrain both end here. The state is
// only read, so a landing does not advance the chase. An impulse of 3 is heard; 5 is heard and
// also raises the effect.
void ThrowableBall::Landed(float impulse) {
    if (ballState != BallState::THROWN && ballState != BallState::TOUCH_GROUND_FETCH) return;
    if (impulse > SOUND_IMPULSE && audioSource && !touchDownSound.empty()) audioSource->PlayOneShot(touchDownSound);
    if (impulse > EFFECT_IMPULSE) {
        const std::string& effect = currentBallType == Balls::BOMB ? bombEffect : fxHitEffect;
        if (!effect.empty()) world().Instantiate(effect, transform().position(), glm::quat(1, 0, 0, 0));
    }
}

} // namespace tolvane
