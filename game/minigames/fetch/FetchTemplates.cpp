/*
 * Registers the builders for the ball game's panel, models, ball, coin and effects under the names
 * used to instantiate them. A builder receives the root object and adds its components when the
 * template is made, not at registration. The ball and the coin hold the names of other templates
 * and clips rather than the objects, so those names must match what is registered here and in
 * FetchSound.
 */
#include "game/minigames/fetch/FetchTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiElement.h"
#include "game/core/FeedbackSound.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/minigames/fetch/BallModels.h"
#include "game/minigames/fetch/BallsStoreManager.h"
#include "game/minigames/fetch/FetchSound.h"
#include "game/minigames/fetch/ThrowableBall.h"
#include "game/progression/Coin.h"

namespace tolvane {

using engine::Color;
using engine::Material;

namespace {

// The count and size replace the preset's own values before the settings are passed on.
// destroyWhenDone spares whoever spawns the effect from having to remove it.
void Burst(engine::GameObject& root, const Color& colour, int count, float size) {
    engine::ParticleSettings s = engine::ParticlePresets::Burst(colour);
    s.burst = count;
    s.sizeStart = size;
    auto& p = root.AddComponent<engine::ParticleSystem>(s, true);
    p.destroyWhenDone = true;
}

} // namespace

// Used both to register the models and to fill the ball's model fields, so the two cannot drift
// apart.
std::string FetchTemplates::ModelName(std::string_view ballName) { return "fetch/ball-" + std::string(ballName); }

void FetchTemplates::Register() {
    FetchSound::RegisterClips();
    engine::Templates::Register(BallsStoreManager::TEMPLATE, [](engine::GameObject& root) {
        root.AddComponent<engine::UiElement>();
        root.AddComponent<BallsStoreManager>();
    });
    for (std::size_t i = 0; i < kBallNames.size(); ++i) {
        // The index becomes the enumeration value, so kBallNames has to follow the enumeration's
        // order. The builder captures the ball by value because it runs after this loop has ended.
        const Balls ball = static_cast<Balls>(i);
        engine::Templates::Register(ModelName(kBallNames[i]), [ball](engine::GameObject& root) {
            Material m = Material::Opaque(Color());
            m.glossiness = ball == Balls::BOMB ? 0.7f : 0.35f;
            root.AddComponent<engine::MeshRenderer>(BallModels::Ball(ball), std::vector<Material>{m});
        });
    }
    engine::Templates::Register(std::string(FETCHING_BALL), [](engine::GameObject& root) {
        root.AddComponent<engine::SphereCollider>(ThrowableBall::RADIUS);
        auto& ball = root.AddComponent<ThrowableBall>();
        // Both pointer arrays must keep the order of kBallNames and LANDINGS: index 2 is the eye
        // ball's model field, its sound field and "fetch/land-eye". Each holds seven entries, so
        // an eighth name would need an eighth field in both.
        std::string* models[] = {&ball.basicBall, &ball.soccerBall, &ball.eyeBall, &ball.yoyoBall,
                                 &ball.wheelBall, &ball.spikeBall,  &ball.bombBall};
        std::string* sounds[] = {&ball.basicSound, &ball.soccerSound, &ball.eyeSound, &ball.yoyoSound,
                                 &ball.wheelSound, &ball.spikeSound,  &ball.bombSound};
        for (std::size_t i = 0; i < kBallNames.size(); ++i) {
            *models[i] = ModelName(kBallNames[i]);
            *sounds[i] = std::string(FetchSound::LANDINGS[i]);
        }
        ball.throwSound = std::string(FetchSound::THROW);
        ball.fxHitEffect = std::string(HIT_EFFECT);
        ball.bombEffect = std::string(BOMB_EFFECT);
    });
    engine::Templates::Register(std::string(COIN), [](engine::GameObject& root) {
        // ElementGenerator's rays look for the terrain layer only, so a coin already lying there
        // is not taken for ground by the next one.
        root.SetLayer(Layers::COLLECTABLES);
        Material gold = Material::Opaque(Color());
        gold.glossiness = 0.8f;
        gold.emissive = Color::FromRgb(0xFFB21E).WithAlpha(0.15f);
        root.AddComponent<engine::MeshRenderer>(BallModels::Coin(), std::vector<Material>{gold});
        // A trigger reports contact without blocking the way. Unscaled, the sphere reaches from
        // 0.45 below the coin's origin to 1.55 above it, wide enough to be picked up in passing.
        root.AddComponent<engine::SphereCollider>(1.0f, glm::vec3(0.0f, 0.55f, 0.0f)).SetTrigger(true);
        auto& coin = root.AddComponent<Coin>();
        coin.coinType = CoinType::FETCH;
        coin.audioSource = FeedbackSound::Find(root.world());
        coin.fxOnCollect = std::string(COIN_SPARKLE);
    });
    engine::Templates::Register(std::string(COIN_SPARKLE),
                                [](engine::GameObject& root) { Burst(root, Color::FromRgb(0xFFE07A), 18, 0.25f); });
    engine::Templates::Register(std::string(HIT_EFFECT),
                                [](engine::GameObject& root) { Burst(root, Color::FromRgb(0xD8C48A), 14, 0.35f); });
    // Two bursts share the object: 30 particles of size 0.6 and 16 larger ones of 0.9, 46 in all.
    engine::Templates::Register(std::string(BOMB_EFFECT), [](engine::GameObject& root) {
        Burst(root, Color::FromRgb(0xFF8A2A), 30, 0.6f);
        Burst(root, Color::FromRgb(0x55504A), 16, 0.9f);
    });
}

} // namespace tolvane
