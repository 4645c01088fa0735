#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <glm/vec3.hpp>

#include <functional>

namespace tolvane {

// Turns a music source down as the dragon comes close to it, so a fountain's tune
// does not drown the scene when the dragon stands next to it.
class RangeMusicMuter : public engine::Component {
public:
    // Volume for a dragon at `distance` from the centre of a sphere of `radius`:
    // (distance + 0.01) / (radius + 2), kept within 0.1..1.
    static float VolumeAt(float distance, float radius);

    // The sphere (read from the object's sphere trigger when the component starts) and the
    // music's volume control (by default the scene's BackgroundMusic, audioSourceOfMusicToMute).
    glm::vec3 centre{0.0f};
    float radius = 1.0f;
    std::function<void(float volume)> setMusicVolume;
    engine::WeakRef<engine::Component> audioSourceOfMusicToMute;

    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // While the dragon stays inside the sphere.
    void OnDragonStay(const glm::vec3& dragonPosition);
    // The dragon left the sphere: full volume again.
    void OnDragonExit();
};

} // namespace tolvane
