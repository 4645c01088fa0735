/*
 * Lays a pose over a rig: each bone starts from its rest placement, and the joint values that
 * belong to its name are applied on top. Every call starts afresh from the rest values, so nothing
 * builds up between frames. Bones whose names match no branch keep their rest placement. Results
 * stay relative to the parent; chaining them is up to the caller.
 */
#include "game/models/DragonPoser.h"

#include "game/models/DragonModel.h"

#include <string_view>

namespace tolvane {

std::vector<BonePlacement> DragonPoser::Place(const DragonRig& rig, const DragonPose& pose) {
    std::vector<BonePlacement> out;
    Place(rig, pose, out);
    return out;
}

void DragonPoser::Place(const DragonRig& rig, const DragonPose& p, std::vector<BonePlacement>& out) {
    // Entry i belongs to bone i, and every entry is fully rewritten below, so old contents don't
    // matter.
    out.resize(rig.bones.size());
    for (std::size_t i = 0; i < rig.bones.size(); ++i) {
        const DragonBone& b = rig.bones[i];
        BonePlacement& o = out[i];
        o.position = b.position;
        o.euler = b.euler;
        o.scale = b.scale;
        const std::string_view n = b.name;
        using M = DragonModel;
        if (n == M::BODY) {
            // The crouch scales with the body's rest height, so small and tall forms sink in
            // proportion: at height 1.0 a crouch of 0.34 lowers it by 0.476.
            o.position.y += p.lift - p.crouch * b.position.y * 1.4f;
            o.euler += glm::vec3(-p.bodyPitch, p.bodyYaw, p.bodyRoll);
            o.scale *= glm::vec3(1.0f + 0.015f * p.breathe, 1.0f + 0.03f * p.breathe, 1.0f + 0.01f * p.breathe);
        } else if (n == M::NECK) {
            // Neck and head share the turn and the roll, and the shares add up to the whole: a yaw
            // of 42 gives 14.7 here and 27.3 at the head.
            o.euler += glm::vec3(p.neckPitch, p.headYaw * 0.35f, p.headRoll * 0.3f);
        } else if (n == M::HEAD) {
            o.euler += glm::vec3(p.headPitch, p.headYaw * 0.65f, p.headRoll * 0.7f);
        } else if (n == M::JAW) {
            o.euler.x += p.jaw * 0.7f;
        } else if (n == M::EYE_LID_LEFT || n == M::EYE_LID_RIGHT) {
            const float open = p.eyeOpen < 0.0f ? 0.0f : (p.eyeOpen > 1.0f ? 1.0f : p.eyeOpen);
            // Open lids slide up and back inside the head; closed ones cover the eyes.
            o.position += glm::vec3(0.0f, rig.eyeRadius * 0.9f, -rig.eyeRadius * 1.1f) * open;
            // Replaces the rest scale instead of multiplying it.
            o.scale = glm::vec3(1.0f - 0.3f * open, 1.0f - 0.6f * open, 1.0f - 0.3f * open);
        } else if (n == M::TAIL) {
            // The three segments' shares of pitch and sway each sum to 1, while a curl of 1 bends
            // them by 45 + 50 + 45 = 140 degrees.
            o.euler += glm::vec3(p.tailPitch * 0.5f, p.tailYaw * 0.4f + p.tailCurl * 45.0f, 0.0f);
        } else if (n == M::TAIL_MIDDLE) {
            o.euler += glm::vec3(p.tailPitch * 0.3f, p.tailYaw * 0.35f + p.tailCurl * 50.0f, 0.0f);
        } else if (n == M::TAIL_TIP) {
            o.euler += glm::vec3(p.tailPitch * 0.2f, p.tailYaw * 0.25f + p.tailCurl * 45.0f, 0.0f);
        } else if (n == M::WING_LEFT || n == M::WING_RIGHT) {
            const float side = n == M::WING_LEFT ? 1.0f : -1.0f;
            const float s = p.wingSpread < 0.0f ? 0.0f : (p.wingSpread > 1.0f ? 1.0f : p.wingSpread);
            // Folded wings stand up on the back like two fins; spread ones reach out flat.
            const float yaw = 55.0f + (0.0f - 55.0f) * s;
            const float roll = 50.0f + (12.0f - 50.0f) * s + p.wingFlap;
            // The flap is added before mirroring, so both wings rise together. Half spread without
            // flap gives yaw 27.5 and roll 31.
            o.euler = glm::vec3(b.euler.x, yaw * side, roll * side);
        } else if (n == M::LEG_FRONT_LEFT || n == M::LEG_FRONT_RIGHT || n == M::LEG_BACK_LEFT ||
                   n == M::LEG_BACK_RIGHT) {
            const bool front = n == M::LEG_FRONT_LEFT || n == M::LEG_FRONT_RIGHT;
            // Diagonal pairs step together.
            const bool leadPair = n == M::LEG_FRONT_LEFT || n == M::LEG_BACK_RIGHT;
            const float swing = leadPair ? p.legSwing : -p.legSwing;
            o.euler.x -= swing;
            // Front and back legs fold in opposite directions.
            o.euler.x += front ? -75.0f * p.legTuck : 75.0f * p.legTuck;
            if (front) o.euler.x -= 70.0f * p.frontLegsRaise;
        }
    }
}

} // namespace tolvane
