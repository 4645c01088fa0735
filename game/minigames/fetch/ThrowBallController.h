#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/input/GestureListener.h"
#include "game/minigames/fetch/SwipeThrow.h"

#include <glm/vec3.hpp>
#include <string>

namespace tolvane {

// A stand-alone swipe throw, apart from the dragon, the wallet and the counters: a ball appears in
// front of the camera, a finger drags it on an upright plane and flings it (circling first makes a
// curve), and a new ball comes three seconds after each throw.
class ThrowBallController : public engine::Component, public engine::GestureListener {
public:
    static constexpr float SPAWN_DELAY = 3.0f;
    static constexpr float RETURN_TIME = 0.3f;
    static constexpr float GRAB_RADIUS = 200.0f;

    static ThrowBallController* instance;

    std::string ballPrefab;
    glm::vec3 restPosition{0.0f, 1.0f, 3.0f};
    float factor = 230.0f;
    SwipeThrow rules;

    engine::GameObject* ball() const { return ball_.get(); }
    void SpawnBall();
    // A finger pressing, dragging to and releasing at points of the drag plane (world units).
    void Press();
    void DragTo(const glm::vec3& p, float time);
    void Release(float time);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnDrag(const engine::DragGesture& drag) override;

private:
    engine::WeakRef<engine::GameObject> ball_;
    bool dragging_ = false;
    bool listening_ = false;
    float returning_ = -1.0f;
    glm::vec3 returnFrom_{0.0f};
};

} // namespace tolvane
