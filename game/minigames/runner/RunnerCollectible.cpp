/*
 * Fills a collectible slot with one model, spins it, and plays its disappearance once taken. Start
 * tags the slot, switches the magnet volume off and makes the item. While that volume is on, each
 * trigger step with the runner inside pulls the whole slot closer through Attract. Take ends all
 * this: it switches both colliders off and starts the countdown that Update runs.
 */
#include "game/minigames/runner/RunnerCollectible.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/minigames/runner/RunnerTags.h"

#include <glm/geometric.hpp>

#include <random>

namespace tolvane {

void RunnerCollectible::Start() {
    gameObject().SetTag(std::string(RunnerTags::COIN));
    DisableMagnet();
    CreateObject();
}

void RunnerCollectible::CreateObject() {
    if (!canGenerate || collectibles.empty() || item_) return; // made once per slot
    for (engine::Transform* child : transform().children())
        if (child->gameObject().name() != "Magnet") world().Destroy(&child->gameObject());
    const CollectibleConfig* config = nullptr;
    if (generateMode == GenerateMode::RANDOM) {
        // One generator with a fixed seed serves all random slots, so the choices follow from the
        // order in which slots are made.
        static std::mt19937 rng(20261226u);
        config = &collectibles[std::uniform_int_distribution<size_t>(0, collectibles.size() - 1)(rng)];
        // The drawn resource replaces the one set on the slot, so the slot's value matches the
        // model shown.
        resource = config->resource;
    } else {
        for (const CollectibleConfig& c : collectibles)
            if (c.resource == resource) {
                config = &c;
                break;
            }
    }
    // A selected resource that is not among the configurations leaves the slot empty.
    if (!config) return;
    if (engine::GameObject* made = world().Instantiate(config->prefab, &transform())) item_ = made->Weak();
}

void RunnerCollectible::Update() {
    if (engine::GameObject* item = item_.get(); item && !taken_) {
        // 180 degrees a second, a full turn every two seconds.
        spin_ += engine::Time::deltaTime() * 180.0f;
        item->transform().SetLocalEulerAngles(glm::vec3(0.0f, spin_, 0.0f));
    }
    if (!taken_ || vanish_ <= 0.0f) return;
    vanish_ -= engine::Time::deltaTime();
    if (engine::GameObject* item = item_.get()) {
        // Halfway through, with 0.25 seconds left, the item is at half scale and 0.75 units up.
        item->transform().SetLocalScale(glm::vec3(std::max(0.0f, vanish_ / 0.5f)));
        item->transform().SetLocalPosition(glm::vec3(0.0f, (0.5f - vanish_) * 3.0f, 0.0f));
        if (vanish_ <= 0.0f) item->SetActive(false);
    }
}

bool RunnerCollectible::Take() {
    // A second contact gets false, so a caller that checks the result counts the item once.
    if (taken_) return false;
    taken_ = true;
    vanish_ = 0.5f;
    if (itemCollider) itemCollider->SetEnabled(false);
    DisableMagnet();
    return true;
}

void RunnerCollectible::EnableMagnet() {
    if (magnetCollider && !taken_) magnetCollider->SetEnabled(true);
}

void RunnerCollectible::DisableMagnet() {
    if (magnetCollider) magnetCollider->SetEnabled(false);
}

void RunnerCollectible::Attract(const glm::vec3& runnerPosition, const glm::vec3& runnerForward) {
    if (taken_) return;
    // Two units ahead of the runner at its feet (its position is its feet, a unit under its body).
    const glm::vec3 target = runnerPosition + runnerForward * 2.0f;
    const glm::vec3 at = transform().position();
    const glm::vec3 to = target - at;
    const float d = glm::length(to);
    // Moves at most 0.25 units a call; snapping when that close prevents overshooting and a
    // division by zero at the target.
    transform().SetPosition(d <= 0.25f ? target : at + to / d * 0.25f);
}

void RunnerMagnetVolume::OnTriggerStay(engine::Collider& other) {
    RunnerCollectible* item = collectible.get();
    if (!item || !other.gameObject().CompareTag(RunnerTags::PLAYER)) return;
    item->Attract(other.transform().position(), other.transform().forward());
}

} // namespace tolvane
