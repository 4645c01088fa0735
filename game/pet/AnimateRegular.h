#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/pet/Tappable.h"

#include <random>
#include <string_view>

namespace tolvane {

class Game;

// The dragon's everyday liveliness: an idle variant every 30 seconds, a happy reaction to a tap, and
// the eating and refusing gestures other parts of the game ask for.
class AnimateRegular : public engine::Component, public Tappable {
public:
    static constexpr float RANDOM_IDLE_DELAY = 30.0f;
    static constexpr float FIRST_IDLE_DELAY = 10.0f;
    static constexpr float GRAB_DELAY = 1.5f;

    void Start() override;
    void performRandomIdle();
    void OnTapped() override;
    void StartEating();
    void StopEating();
    void Negation();
    void PlayAngry();
    void setAnimation(std::string_view trigger);
    // Fires the grab and, 1.5 s later, picks up the ball grabbed now (not whatever ball is about then).
    void grabAction(engine::GameObject& ball);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void Seed(uint32_t seed) { rng_.seed(seed); }

private:
    void OnContact(engine::GameObject& other);
    Game* FindGame() const;
    std::mt19937 rng_{std::random_device{}()};
};

} // namespace tolvane
