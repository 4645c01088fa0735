#pragma once
#include "engine/core/Component.h"
#include "engine/input/GestureListener.h"
#include "game/progression/CoinCollection.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class SoundPlayer;
} // namespace engine

namespace tolvane {

// A collectible coin: the dragon (or a collecting object) touching it, or a tap
// on it, picks it up once; it plays its sound, shrinks away and is gone when the
// sound ends.
class Coin : public engine::Component, public engine::GestureListener {
public:
    engine::SoundPlayer* audioSource = nullptr;
    std::string collectCoin = "coin";
    float collectCoinLength = 0.4f; // seconds the collect sound plays
    CoinType coinType = CoinType::REGULAR;
    std::string fxOnCollect; // effect template made where the coin was (contact only)
    // Switches the coin's collider off once it is picked up by contact (by default the
    // collider on the coin's own object, taken when it starts).
    std::function<void()> disableCollider;
    bool shrink = false;

    // Contact with another object (the physics layer's trigger calls this).
    void OnContact(engine::GameObject& other);
    // A tap on the coin.
    void TappedHandler();
    bool collected() const { return rules_.collected(); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnObjectTap(const engine::ObjectTapGesture& tap) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void PlayCollectSound();
    CoinCollection rules_;
    bool listening_ = false;
};

} // namespace tolvane
