/*
 * Turns music down as the dragon nears the centre of a trigger sphere and back up when it leaves.
 * Start measures the sphere and, unless a callback was supplied, makes one that sets the
 * background music's relative volume. Trigger events from the dragon are then turned into volumes
 * by distance.
 */
#include "game/core/RangeMusicMuter.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/BackgroundMusic.h"
#include "game/core/Tags.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace tolvane {

float RangeMusicMuter::VolumeAt(float distance, float radius) {
    // The added 2 keeps the volume below full at the sphere's edge: with radius 8 it is about 0.8
    // there, and leaving raises it to 1.
    const float denominator = radius + 2.0f;
    // A degenerate sphere (radius -2) would divide by zero: treat it as far away.
    if (!(denominator > 0.0f)) return 1.0f;
    // With radius 8 the divisor is 10, so distance 5 gives 0.501. At the centre the result is
    // 0.001, which the floor below lifts to 0.1, so the music never goes silent.
    const float v = std::clamp((distance + 0.01f) / denominator, 0.0f, 1.0f);
    return std::max(v, 0.1f);
}

void RangeMusicMuter::Start() {
    if (auto* sphere = GetComponent<engine::SphereCollider>()) {
        // Only the x scale is used, so the object should be scaled evenly.
        const float scale = transform().lossyScale().x;
        radius = sphere->radius() * scale;
        // Taken once; if the object moves later, distances are still measured from this point.
        centre = transform().TransformPoint(sphere->center());
    } else {
        centre = transform().position();
    }
    // By default the scene's own music is the one turned down.
    if (!audioSourceOfMusicToMute)
        if (engine::Component* music = world().FindObjectOfType<BackgroundMusic>())
            audioSourceOfMusicToMute = music->Weak(music);
    if (!setMusicVolume) {
        // The callback keeps its own copy of the handle, so changing audioSourceOfMusicToMute
        // after Start does not redirect it.
        auto target = audioSourceOfMusicToMute;
        setMusicVolume = [target](float v) {
            // A target that is null or of another type fails the cast, and the call does nothing.
            if (auto* music = dynamic_cast<BackgroundMusic*>(target.get())) music->SetRelativeVolume(v);
        };
    }
}

void RangeMusicMuter::OnTriggerStay(engine::Collider& other) {
    if (other.gameObject().CompareTag(Tags::DRAGON)) OnDragonStay(other.transform().position());
}

void RangeMusicMuter::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag(Tags::DRAGON)) OnDragonExit();
}

void RangeMusicMuter::OnDragonStay(const glm::vec3& dragonPosition) {
    if (setMusicVolume) setMusicVolume(VolumeAt(glm::distance(dragonPosition, centre), radius));
}

void RangeMusicMuter::OnDragonExit() {
    if (setMusicVolume) setMusicVolume(1.0f);
}

} // namespace tolvane
