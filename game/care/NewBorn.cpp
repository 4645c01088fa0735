/*
 * Builds a baby dragon body in the stored egg colours and animates it by placing its bones every
 * frame. A repeating timer starts a show at random, and the frame update returns to idle when the
 * show's time is up. Both go through Play, which restarts the state clock.
 */
#include "game/care/NewBorn.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/care/EggMemory.h"
#include "game/models/DragonBody.h"
#include "game/models/DragonModel.h"
#include "game/models/DragonPoser.h"

namespace tolvane {

using engine::Material;

void NewBorn::Awake() { Build(); }

void NewBorn::Build() {
    const DragonRig& rig = DragonModel::Get(DragonModel::Form::BABY);
    Material scales = Material::Opaque(EggMemory::getScalesColor());
    scales.glossiness = 0.45f;
    Material parts = Material::Opaque(EggMemory::getPartsColor());
    Material detail = Material::Opaque(engine::Color::FromRgb(0xFFF3DA));
    Material eyes = Material::Opaque(engine::Color(1, 1, 1));
    eyes.glossiness = 0.9f;
    const std::vector<Material> materials{scales, parts, detail, eyes};
    bones_ = DragonBody::Build(gameObject(), rig, materials);
}

void NewBorn::Start() {
    // With a length of 2 s, the show begun at 5 s ends at about 7 s, and the next begins at 15 s.
    InvokeRepeating(
        "show", [this] { Play(std::bernoulli_distribution(0.5)(rng_) ? "eat" : "happy1"); }, FIRST_SHOW, SHOW_PERIOD);
}

void NewBorn::Play(const std::string& state) {
    state_ = state;
    stateTime_ = 0.0f;
    // A length of zero marks a state without an end; idle has to be one, or it would keep
    // restarting.
    stateLength_ = state == "idle" ? 0.0f : 2.0f;
}

void NewBorn::Update() {
    stateTime_ += engine::Time::deltaTime();
    if (stateLength_ > 0.0f && stateTime_ >= stateLength_) Play("idle");
    // Idle has no length to divide by, so its progress stays at 0 and only the running time
    // advances its pose.
    const float normalized = stateLength_ > 0.0f ? stateTime_ / stateLength_ : 0.0f;
    const DragonPose pose = DragonPoses::Evaluate(state_, stateTime_, normalized);
    const std::vector<BonePlacement> placed = DragonPoser::Place(DragonModel::Get(DragonModel::Form::BABY), pose);
    // Placements and bones are matched by index, and the loop stops at the shorter list.
    for (size_t i = 0; i < placed.size() && i < bones_.size(); ++i) {
        bones_[i]->transform().SetLocalPosition(placed[i].position);
        bones_[i]->transform().SetLocalEulerAngles(placed[i].euler);
        bones_[i]->transform().SetLocalScale(placed[i].scale);
    }
}

} // namespace tolvane
