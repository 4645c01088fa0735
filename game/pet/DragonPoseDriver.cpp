/*
 * Copies the animator's current motion onto the rig's bone transforms. Start finds one transform
 * per bone; Pose evaluates the playing state, blends in the next one during a transition and
 * writes the resulting placements out by bone index.
 */
#include "game/pet/DragonPoseDriver.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "game/models/DragonPose.h"
#include "game/models/DragonPoser.h"
#include "game/pet/DragonLookup.h"

namespace tolvane {

void DragonPoseDriver::Start() {
    bones_.clear();
    if (!rig_) return;
    // A bone that is not found still takes a slot, which keeps indices matched to the rig; Pose
    // skips it.
    for (const DragonBone& b : rig_->bones) bones_.push_back(DragonLookup::FindPart(transform(), b.name));
    Pose();
}

void DragonPoseDriver::LateUpdate() { Pose(); }

void DragonPoseDriver::Pose() {
    // Before Start has filled bones_, the sizes differ and nothing is posed.
    if (!rig_ || bones_.size() != rig_->bones.size()) return;
    auto* animator = GetComponent<engine::Animator>();
    DragonPose pose;
    if (animator) {
        const engine::AnimatorStateInfo now = animator->GetCurrentAnimatorStateInfo(0);
        pose = DragonPoses::Evaluate(now.name, now.normalizedTime * now.length, now.normalizedTime);
        if (animator->IsInTransition(0)) {
            const engine::AnimatorStateInfo next = animator->GetNextAnimatorStateInfo(0);
            // Without a runtime to ask, the next state is shown in full.
            const float w = animator->runtime() ? animator->runtime()->TransitionWeight(0) : 1.0f;
            pose = DragonPose::Lerp(
                pose, DragonPoses::Evaluate(next.name, next.normalizedTime * next.length, next.normalizedTime), w);
        }
    }
    DragonPoser::Place(*rig_, pose, placements_);
    const auto& placements = placements_;
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        engine::Transform* t = bones_[i];
        if (!t) continue;
        t->SetLocalPosition(placements[i].position);
        t->SetLocalEulerAngles(placements[i].euler);
        t->SetLocalScale(placements[i].scale);
    }
}

} // namespace tolvane
