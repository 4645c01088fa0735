#pragma once
#include "engine/core/Component.h"
#include "game/pet/BallGame.h"
#include "game/pet/FetchPositionSource.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace tolvane {

class ElementGenerator;
class GameCamera;

// The play-ball mode of the home (on the object tagged "FetchingBallGame"): puts the dragon on the
// fetch spot and the camera behind it, scatters coins, hands out one ball after another, and on
// stopping puts everything back and pays the trainer for the coins picked up.
class FetchingBallGame : public engine::Component, public BallGame, public FetchPositionSource {
public:
    static constexpr float BALL_MASS = 0.5f;
    static constexpr float CAMERA_YAW = 0.0f;
    static constexpr float CAMERA_PITCH = 7.0f;
    // A new ball appears this long after the camera is set.
    static constexpr float BALL_DELAY = 0.01f;

    glm::vec3 dragonFetchPosition{750.0f, -2.0f, 530.0f};
    std::string ballPrefab;
    std::vector<ElementGenerator*> elementGenerators;

    glm::vec3 dragonPosition{0.0f};
    glm::quat dragonRotation{1, 0, 0, 0};
    float gameCameraXRotation = 0.0f;
    float gameCameraYRotation = 0.0f;
    float gameCameraDistance = 0.0f;

    void StartTrowingBall() override;
    void StopThrowingBall() override;
    // The dragon back on the spot, the camera behind it, a new ball in a moment.
    void throwBall();
    glm::vec3 GetDragonPosition() const { return dragonPosition; }
    glm::vec3 DragonStartPosition() const override { return dragonPosition; }
    bool playing() const { return playing_; }
    // The coins picked up from the field since the game began.
    int CollectedCoins() const;

private:
    GameCamera* Orbit() const;
    void PlaceDragon(const glm::vec3& position, const glm::quat* rotation);
    bool playing_ = false;
};

} // namespace tolvane
