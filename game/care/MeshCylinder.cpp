/*
 * Plays a randomly picked impact sound on trigger entry; with no sounds listed, it stays silent
 * and returns an empty string.
 */
#include "game/care/MeshCylinder.h"

#include "game/care/CareSound.h"

namespace tolvane {

void MeshCylinder::OnTriggerEnter(engine::Collider&) { Plop(); }

std::string MeshCylinder::Plop() {
    if (impactSounds.empty()) return {};
    const std::string& clip = impactSounds[std::uniform_int_distribution<size_t>(0, impactSounds.size() - 1)(rng_)];
    CareSound::Play(clip, 1.0f);
    return clip;
}

} // namespace tolvane
