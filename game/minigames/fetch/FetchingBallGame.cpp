/*
 * Runs a session of ball fetching from start to stop. StartTrowingBall saves the dragon's place
 * and the camera's view, scatters the elements and calls throwBall, which resets the scene and
 * hands out a ball after a short delay, and which can be called again for the next throw.
 * StopThrowingBall puts the saved values back, clears the field and grants trainer experience.
 * playing_ gates these calls, so one that comes out of order does nothing.
 */
#include "game/minigames/fetch/FetchingBallGame.h"

#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/CameraComponent.h"
#include "game/core/Names.h"
#include "game/core/Tags.h"
#include "game/economy/Granter.h"
#include "game/minigames/fetch/ElementGenerator.h"
#include "game/minigames/fetch/ThrowRules.h"
#include "game/pet/Dragons.h"
#include "game/pet/Game.h"
#include "game/pet/GameCamera.h"
#include "game/pet/GameMode.h"

namespace tolvane {

// Prefers the GameCamera on the object tagged as main camera and falls back to the one on the
// engine's main camera. Null when neither has one, so callers test it.
GameCamera* FetchingBallGame::Orbit() const {
    engine::CameraComponent* main = engine::CameraComponent::Main(world());
    if (engine::GameObject* tagged = world().FindWithTag(Tags::MAIN_CAMERA))
        if (auto* orbit = tagged->GetComponent<GameCamera>()) return orbit;
    return main ? main->GetComponent<GameCamera>() : nullptr;
}

// A null rotation leaves the dragon's heading alone. The agent is warped as well, so that
// navigation and the transform agree on where the dragon stands.
void FetchingBallGame::PlaceDragon(const glm::vec3& position, const glm::quat* rotation) {
    engine::GameObject* dragon = world().FindWithTag(Tags::DRAGON);
    if (!dragon) return;
    dragon->transform().SetPosition(position);
    if (rotation) dragon->transform().SetRotation(*rotation);
    if (auto* agent = dragon->GetComponent<engine::NavMeshAgent>()) agent->Warp(position);
}

void FetchingBallGame::StartTrowingBall() {
    // A second start would save the fetch spot as the dragon's home and scatter another set of
    // coins.
    if (playing_) return;
    playing_ = true;
    engine::GameObject* dragon = world().FindWithTag(Tags::DRAGON);
    if (dragon) {
        dragonPosition = dragon->transform().position();
        dragonRotation = dragon->transform().rotation();
    }
    Dragons::SaveDragonPosition(world());
    if (engine::GameObject* g = world().FindWithTag(Tags::GAME))
        if (Game* game = g->GetComponent<Game>()) game->setGameMode(GameMode::BALL_FETCHING);
    for (ElementGenerator* generator : elementGenerators)
        if (generator) generator->Generate();
    PlaceDragon(dragonFetchPosition, nullptr);
    // Read before throwBall overwrites these values, or stopping would restore the fetching view.
    if (GameCamera* orbit = Orbit()) {
        gameCameraXRotation = orbit->x;
        gameCameraYRotation = orbit->y;
        gameCameraDistance = orbit->distance;
    }
    throwBall();
}

void FetchingBallGame::throwBall() {
    if (!playing_) return;
    PlaceDragon(dragonFetchPosition, nullptr);
    if (GameCamera* orbit = Orbit()) {
        orbit->SetEnabled(true);
        orbit->setX(CAMERA_YAW);
        orbit->setY(CAMERA_PITCH);
        orbit->distance = orbit->GetFetchDistances().fetch;
    }
    // Dropping a pending call keeps quick repeats down to one ball.
    CancelInvoke("ball");
    Invoke(
        "ball",
        [this] {
            // Checked when the timer fires, not when it is set. A ball still in the world under
            // this name blocks the new one, so the old one must be gone by then.
            if (!playing_ || ballPrefab.empty() || world().Find(Names::FETCHING_BALL)) return;
            engine::GameObject* ball = world().Instantiate(ballPrefab);
            if (!ball) return;
            // The check above and the shop's OnDestroy both find the ball by this name.
            ball->SetName(std::string(Names::FETCHING_BALL));
            ball->AddComponent<engine::Rigidbody>().SetMass(BALL_MASS);
        },
        BALL_DELAY);
}

int FetchingBallGame::CollectedCoins() const {
    int collected = 0;
    for (const ElementGenerator* generator : elementGenerators)
        if (generator) collected += generator->elementsToGenerate - generator->Remaining();
    return collected;
}

void FetchingBallGame::StopThrowingBall() {
    if (!playing_) return;
    playing_ = false;
    CancelInvoke("ball");
    if (engine::GameObject* g = world().FindWithTag(Tags::GAME))
        if (Game* game = g->GetComponent<Game>()) game->setGameMode(GameMode::REGULAR);
    if (GameCamera* orbit = Orbit()) {
        orbit->SetEnabled(true);
        orbit->setX(gameCameraXRotation);
        orbit->setY(gameCameraYRotation);
        orbit->distance = gameCameraDistance;
    }
    PlaceDragon(dragonPosition, &dragonRotation);
    // Has to come before DestroyElements: CollectedCoins subtracts what still lies there, so coins
    // cleared away here would be counted too.
    const int collected = CollectedCoins();
    for (ElementGenerator* generator : elementGenerators)
        if (generator) generator->DestroyElements();
    if (collected > 0) Granter::grantTrainerExp(ThrowRules::TRAINER_EXP_PER_COIN * collected);
}

} // namespace tolvane
