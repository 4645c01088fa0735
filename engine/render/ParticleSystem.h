#pragma once
#include "engine/core/Component.h"
#include "engine/render/ParticleEmitter.h"

#include <vector>

namespace engine {

class World;

// An effect placed on an object: simulates its particles every frame at the object's place.
class ParticleSystem : public Component {
public:
    explicit ParticleSystem(ParticleSettings settings = {}, bool playOnAwake = true);
    ~ParticleSystem() override;

    ParticleEmitter& emitter() { return emitter_; }
    const ParticleEmitter& emitter() const { return emitter_; }
    ParticleSettings& settings() { return emitter_.Settings(); }

    void Play() { emitter_.Play(); }
    void Stop() { emitter_.Stop(); }
    void Emit(int count) { emitter_.Emit(count); }
    bool isPlaying() const { return emitter_.IsEmitting(); }
    bool isAlive() const { return emitter_.IsAlive(); }
    // Sets both ends of the colour over lifetime (an effect tinted to what made it).
    void SetColorOverLifetime(const Color& color) { emitter_.Settings().colorOverLifetime.SetColor(color); }
    // When set, the object is destroyed once a one-shot effect has finished.
    bool destroyWhenDone = false;
    // Follows game time (false: real time, for effects over a paused game).
    bool useGameTime = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    static std::vector<ParticleSystem*> Active(const World& world);

private:
    ParticleEmitter emitter_;
    bool playOnAwake_;
};

} // namespace engine
