#include "game/care/CareTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Geometry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "game/care/CareSound.h"
#include "game/care/Poop.h"
#include "game/care/PotionSplash.h"
#include "game/core/Layers.h"
#include "game/core/Names.h"
#include "game/core/Tags.h"

namespace tolvane {

namespace {

using engine::Color;
using engine::Geometry;

std::shared_ptr<const engine::Model> PoopModel() {
    // A soft swirl of three shrinking rings and a little tip.
    static std::shared_ptr<const engine::Model> model = [] {
        engine::ModelBuilder b;
        const Color brown = Color::FromRgb(0x8A5A36), light = Color::FromRgb(0xA06C45);
        b.Add(Geometry::Sphere(0.32f, 20, 12, brown), glm::vec3(0, 0.12f, 0), {}, glm::vec3(1.0f, 0.55f, 1.0f));
        b.Add(Geometry::Sphere(0.24f, 20, 12, light), glm::vec3(0.02f, 0.27f, 0), {}, glm::vec3(1.0f, 0.6f, 1.0f));
        b.Add(Geometry::Sphere(0.16f, 18, 10, brown), glm::vec3(0.0f, 0.4f, 0.01f), {}, glm::vec3(1.0f, 0.7f, 1.0f));
        b.Add(Geometry::Cone(0.08f, 0.14f, 12, light), glm::vec3(0.02f, 0.52f, 0));
        return b.Build();
    }();
    return model;
}

void PoopTemplate(engine::GameObject& root) {
    root.SetTag(std::string(Tags::POOP));
    root.SetLayer(Layers::COLLECTABLES);
    engine::Material m = engine::Material::Opaque(Color(1, 1, 1));
    m.glossiness = 0.6f;
    root.AddComponent<engine::MeshRenderer>(PoopModel(), std::vector<engine::Material>{m});
    root.AddComponent<engine::SphereCollider>(0.45f, glm::vec3(0, 0.25f, 0)).SetTrigger(true);
    root.AddComponent<Poop>();
    // A faint cloud of flies, so the player notices it.
    engine::GameObject& flies = root.world().CreateObject("PoopFlies", &root.transform());
    flies.transform().SetLocalPosition({0, 0.7f, 0});
    auto s = engine::ParticlePresets::Sparkles(Color::FromRgb(0x6B8F3A));
    s.shapeSize = glm::vec3(0.35f);
    s.rate = 3;
    flies.AddComponent<engine::ParticleSystem>(s);
}

void PoopSplat(engine::GameObject& root) {
    auto s = engine::ParticlePresets::Burst(Color::FromRgb(0xFFF3B0));
    s.burst = 30;
    root.AddComponent<engine::ParticleSystem>(s);
    auto bubbles = engine::ParticlePresets::Splash(Color::FromRgb(0xBFE9FF));
    bubbles.burst = 20;
    root.world().CreateObject("SplatBubbles", &root.transform()).AddComponent<engine::ParticleSystem>(bubbles);
    root.AddComponent<PotionSplash>().lifetime = 1.2f;
}

} // namespace

void CareTemplates::Register() {
    CareSound::RegisterClips();
    engine::Templates::Register(std::string(Names::POOP), PoopTemplate);
    engine::Templates::Register("care/poopSplat", PoopSplat);
}

} // namespace tolvane
