/*
 * Picks a coin up once, through either a contact or a tap. Both paths ask rules_, which pays and
 * answers true only the first time; then the sound starts, shrink lets Update scale the coin down,
 * and a delayed call destroys the object. Taps arrive only while the coin is registered with the
 * UI root's gestures.
 */
#include "game/progression/Coin.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Collision.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UiRoot.h"
#include "game/core/Tags.h"
#include "game/core/Utils.h"

namespace tolvane {

void Coin::Start() {
    // An action set beforehand is kept. The default holds the collider weakly, so the call does
    // nothing once the collider is gone.
    if (!disableCollider)
        if (auto* collider = GetComponent<engine::Collider>())
            disableCollider = [weak = collider->Weak(collider)] {
                if (auto* c = weak.get()) c->SetEnabled(false);
            };
}

namespace {
// A part of the dragon (its contact feeler) touching the coin counts as the dragon.
engine::GameObject& Toucher(engine::GameObject& part) {
    for (engine::Transform* t = &part.transform(); t; t = t->parent())
        if (t->gameObject().tag() == Tags::DRAGON) return t->gameObject();
    // Without a dragon above it the part is judged by its own tag, which lets a collecting object
    // through.
    return part;
}
} // namespace

void Coin::OnTriggerEnter(engine::Collider& other) { OnContact(Toucher(other.gameObject())); }

void Coin::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.gameObject) OnContact(Toucher(*collision.gameObject));
}

void Coin::OnEnable() {
    if (engine::UiRoot* ui = engine::UiRoot::Find(world())) {
        ui->Gestures().AddListener(this);
        listening_ = true;
    }
}

void Coin::OnDisable() {
    if (!listening_) return;
    // The root is looked up again, not kept from OnEnable, so a missing one is simply skipped.
    if (engine::UiRoot* ui = engine::UiRoot::Find(world())) ui->Gestures().RemoveListener(this);
    listening_ = false;
}

void Coin::PlayCollectSound() {
    if (audioSource)
        audioSource->PlayOneShot(collectCoin);
    else
        Utils::Log("AudioSource is null when trying to play collect sound");
}

void Coin::OnContact(engine::GameObject& other) {
    // coinType is public and may change after construction, so it is copied before the rules read
    // it.
    rules_.SetType(coinType);
    if (!rules_.OnContact(other.tag())) return;
    shrink = true;
    PlayCollectSound();
    if (disableCollider) disableCollider();
    if (!fxOnCollect.empty()) world().Instantiate(fxOnCollect, transform().position(), transform().rotation());
    Invoke([this] { world().Destroy(gameObject()); }, collectCoinLength);
}

void Coin::TappedHandler() {
    Utils::Log("Coin | tappedHandler");
    if (!rules_.OnTap()) return;
    PlayCollectSound();
    shrink = true;
    Invoke([this] { world().Destroy(gameObject()); }, collectCoinLength);
}

void Coin::OnObjectTap(const engine::ObjectTapGesture& tap) {
    if (!tap.object) return;
    // Walking up the parents makes a tap on a child of the coin count too.
    for (const engine::Transform* t = &tap.object->transform(); t; t = t->parent())
        if (&t->gameObject() == &gameObject()) {
            TappedHandler();
            return;
        }
}

void Coin::Update() {
    if (!shrink) return;
    transform().SetLocalScale(transform().localScale() * (0.6f * engine::Time::deltaTime()));
}

} // namespace tolvane
