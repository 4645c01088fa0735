/*
 * Registers named builders that turn an empty root object into a dragon, a prop or an effect. The
 * three dragon names share one builder and differ in the form they pass, which selects the rig
 * that sizes the body, shadow and colliders. Some builders refer to other templates by name
 * instead of making them: the dragon is given the names of the dust, campfire and mist. Those
 * names have to be registered by the time such an effect is wanted, though their order inside
 * Register does not matter. Short puffs go through two helpers that make a single burst and mark
 * it for removal when it ends.
 */
#include "game/scenes/home/HomeTemplates.h"

#include "game/core/AssetRoot.h"
#include "game/care/Poop.h"
#include "game/core/Layers.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SoftShadow.h"
#include "game/core/Sounds.h"
#include "game/core/Tags.h"
#include "game/models/DragonBody.h"
#include "game/models/DragonColours.h"
#include "game/models/DragonModel.h"
#include "game/pet/AnimateRegular.h"
#include "game/pet/Animations.h"
#include "game/care/ApplyColors.h"
#include "game/care/DragonDresser.h"
#include "game/pet/DestinationCircle.h"
#include "game/pet/DragonCampfire.h"
#include "game/pet/DragonController.h"
#include "game/pet/DragonDreamingMist.h"
#include "game/pet/SleepZzz.h"
#include "game/pet/DragonMover.h"
#include "game/pet/DragonPoseDriver.h"
#include "game/pet/DragonSoundDriver.h"
#include "game/pet/EvolutionEffect.h"
#include "game/pet/FlyingUpEffect.h"
#include "game/pet/LandingState.h"
#include "game/pet/VerticalSafeBoundaries.h"
#include "game/scenes/home/HomeModels.h"

namespace tolvane {

using engine::Color;
using engine::GameObject;
using engine::Material;

namespace {

// The static is filled on the first call, so the controller asset is loaded once and each later
// dragon shares the same read-only object. It has the same name as the DragonController class,
// which matters where that component is added below.
std::shared_ptr<const engine::AnimatorController> DragonController() {
    static const auto c = engine::AnimatorController::Load(AssetRoot::Path(Animations::CONTROLLER_ASSET));
    return c;
}

// Assembles one dragon on the given root: first the body parts, then the shadow, then the
// components that animate, move and voice it. Everything that depends on size is read from the
// form's rig, so a new form needs a rig and a registration but no change here.
void BuildDragon(GameObject& root, DragonModel::Form form) {
    const DragonRig& rig = DragonModel::Get(form);
    root.SetTag(std::string(Tags::DRAGON));
    const auto parts = DragonBody::Build(
        root, rig, DragonModel::Materials(DragonColours::DEFAULT_SCALES, DragonColours::DEFAULT_BELLY));
    // The jaw and head are picked out by part name, so renaming a part in the model without its
    // constant would leave it untagged.
    for (GameObject* part : parts) {
        if (part->name() == DragonModel::JAW) part->SetTag(std::string(Tags::DRAGON_JAW));
        if (part->name() == DragonModel::HEAD) part->SetTag(std::string(Tags::DRAGON_HEAD));
    }
    // The shadow is a flat disc fitted to the collider: 1.3 times its width and 0.9 of its length.
    // A collider 2 wide and 4 long gives a scale of 2.6 by 3.6. It sits 0.02 above the root so
    // that it does not flicker against level ground, and follows the collider's centre along z.
    GameObject& shadow = root.world().CreateObject("Shadow", &root.transform());
    const float span = rig.colliderSize.z * 0.9f;
    shadow.transform().SetLocalScale(glm::vec3(rig.colliderSize.x * 1.3f, 1.0f, span));
    shadow.transform().SetLocalPosition(glm::vec3(0.0f, 0.02f, rig.colliderCenter.z));
    shadow.AddComponent<engine::MeshRenderer>(engine::SoftShadow::DiscModel(),
                                              std::vector<Material>{engine::SoftShadow::DiscMaterial(0.4f)});

    // The animator has to exist before its hooks. Both hooks watch states on layer 0 and get the
    // dust template's name, not a ready-made object.
    auto& animator = root.AddComponent<engine::Animator>(DragonController());
    animator.AddHook(0, Animations::STATE_FLY_UP, std::make_shared<FlyingUpEffect>(std::string(HomeTemplates::DUST)));
    animator.AddHook(0, Animations::STATE_LANDING, std::make_shared<LandingState>(std::string(HomeTemplates::DUST)));
    // The pose driver receives the rig's address, not a copy, so the rig has to outlive this
    // function; it is a reference from DragonModel and not a local.
    root.AddComponent<DragonPoseDriver>(&rig);
    root.AddComponent<ApplyColors>();
    root.AddComponent<DragonDresser>();
    root.AddComponent<AnimateRegular>();
    root.AddComponent<engine::BoxCollider>(rig.colliderSize, rig.colliderCenter);
    // A kinematic body is moved by code and not pushed about by forces or gravity.
    root.AddComponent<engine::Rigidbody>().SetKinematic(true);
    // A feeler a little larger than the body: trees, buildings and sticks report touching the dragon
    // through it (a moved body meets fixed solids only through a trigger).
    GameObject& feeler = root.world().CreateObject("ContactFeeler", &root.transform());
    // The feeler is 15% wider and 10% longer than the body but 10% lower, about the same centre.
    // For a body of 2 by 2 by 4 it measures 2.3 by 1.8 by 4.4, so it reaches 0.15 past each flank
    // and 0.2 past each end, while its underside stays 0.1 higher than the body's.
    feeler.AddComponent<engine::BoxCollider>(rig.colliderSize * glm::vec3(1.15f, 0.9f, 1.1f), rig.colliderCenter)
        .SetTrigger(true);
    root.AddComponent<engine::NavMeshAgent>();
    root.AddComponent<DragonMover>();
    // The namespace must be written out: the loader function of the same name in the unnamed
    // namespace hides the class here.
    root.AddComponent<tolvane::DragonController>();
    auto& fire = root.AddComponent<DragonCampfire>();
    fire.campfirePrefab = std::string(HomeTemplates::CAMPFIRE);
    auto& mist = root.AddComponent<DragonDreamingMist>();
    mist.dreamingMist = std::string(HomeTemplates::DREAMING_MIST);
    mist.mistPosition = glm::vec3(0.0f, 0.5f, -0.2f);
    mist.mistScale = glm::vec3(0.8f);
    root.AddComponent<SleepZzz>();
    root.AddComponent<VerticalSafeBoundaries>();
    // Its voice: snores, steps, wing beats, the yawn and the refusal, made by the synthesiser.
    root.AddComponent<Sounds>().UseBuiltInClips();
    root.AddComponent<DragonSoundDriver>();
}

// Turns the continuous smoke preset into one burst. With looping off and the rate at zero, all the
// particles come from the burst count, and each lives between 0.6 and 1.1 seconds while it fades.
engine::ParticleSettings Puff(const Color& colour, int count, float size) {
    engine::ParticleSettings s = engine::ParticlePresets::Smoke();
    s.looping = false;
    s.rate = 0.0f;
    s.burst = count;
    s.duration = 0.1f;
    s.lifetimeMin = 0.6f;
    s.lifetimeMax = 1.1f;
    s.speedMin = 0.8f;
    s.speedMax = 2.0f;
    s.spreadDegrees = 80.0f;
    s.sizeStart = size;
    // Particles swell to 2.2 times their starting size as they fade, so a puff begun at 0.7 ends
    // at 1.54.
    s.sizeEnd = size * 2.2f;
    s.colorOverLifetime = engine::ColorGradient::FadeOut(colour);
    return s;
}

// Adds an emitter that is destroyed once it has finished. The settings must not loop, since a
// looping effect would never finish; the callers below all switch looping off first.
void OneShot(GameObject& root, engine::ParticleSettings settings) {
    auto& p = root.AddComponent<engine::ParticleSystem>(std::move(settings), true);
    p.destroyWhenDone = true;
}

} // namespace

// Has to run before anything asks for these names. The builders capture nothing, so they hold no
// reference to a scene and can serve one world after another.
void HomeTemplates::Register() {
    using engine::Templates;
    Templates::Register(std::string(BABY_DRAGON), [](GameObject& r) { BuildDragon(r, DragonModel::Form::BABY); });
    Templates::Register(std::string(TEEN_DRAGON), [](GameObject& r) { BuildDragon(r, DragonModel::Form::TEEN); });
    Templates::Register(std::string(ADULT_DRAGON), [](GameObject& r) { BuildDragon(r, DragonModel::Form::ADULT); });

    Templates::Register(std::string(POOP), [](GameObject& r) {
        r.SetTag(std::string(Tags::POOP));
        r.transform().SetLocalScale(glm::vec3(1.3f));
        r.AddComponent<engine::MeshRenderer>(HomeModels::Poop(), std::vector<Material>{Material::Opaque(Color())});
        // The box is centred half a unit below the origin and spans -1.2 to 0.2 in height, before
        // the root's scale of 1.3. As a trigger it can be detected without standing in anyone's
        // way.
        auto& box = r.AddComponent<engine::BoxCollider>(glm::vec3(1.4f, 1.4f, 1.2f), glm::vec3(0.0f, -0.5f, 0.0f));
        box.SetTrigger(true);
        // Taps find droppings on the collectables layer; the component cleans them.
        r.SetLayer(Layers::COLLECTABLES);
        r.AddComponent<Poop>();
    });
    // Despite its name this template has no audio component: it is a burst of 12 yellow-green
    // particles.
    Templates::Register(std::string(FART_SOUND),
                        [](GameObject& r) { OneShot(r, Puff(Color::FromRgb(0xB7D67A).WithAlpha(0.7f), 12, 0.7f)); });
    // The dragon's take-off and landing hooks are given this name. It has twice the particles of
    // the green puff and they start larger, at 0.9.
    Templates::Register(std::string(DUST),
                        [](GameObject& r) { OneShot(r, Puff(Color::FromRgb(0xE8DCC0).WithAlpha(0.8f), 24, 0.9f)); });
    Templates::Register(std::string(STICK_FLARE), [](GameObject& r) {
        engine::ParticleSettings s = engine::ParticlePresets::Burst(Color::FromRgb(0xFFE27A));
        // OneShot relies on the effect ending, so looping is switched off whatever the preset
        // says.
        s.looping = false;
        OneShot(r, s);
    });
    // Unlike the puffs, this one is not marked for destruction when done, so its removal is not
    // arranged here.
    Templates::Register(std::string(EVOLUTION_EFFECT), [](GameObject& r) {
        r.AddComponent<EvolutionEffect>();
        engine::ParticleSettings s = engine::ParticlePresets::Sparkles(Color::FromRgb(0xFFE27A));
        s.shapeSize = glm::vec3(3.5f);
        s.rate = 40.0f;
        r.AddComponent<engine::ParticleSystem>(s, true);
    });
    // The name is an alias of the constant in DragonTouchMover, so the mover and this registration
    // cannot drift apart.
    Templates::Register(std::string(SELECT_CIRCLE), [](GameObject& r) {
        r.SetTag(std::string(Tags::DESTINATION_CIRCLE));
        Material glow = Material::Opaque(Color::FromRgb(0xFFE27A));
        // The emissive colour keeps the ring visible when the scene's light is low.
        glow.emissive = Color::FromRgb(0xFFC83D).WithAlpha(1.0f);
        r.transform().SetLocalScale(glm::vec3(1.6f));
        r.AddComponent<engine::MeshRenderer>(HomeModels::MarkerRing(), std::vector<Material>{glow});
        r.AddComponent<engine::SphereCollider>(1.0f).SetTrigger(true);
        r.AddComponent<DestinationCircle>();
    });
    Templates::Register(std::string(CAMPFIRE), [](GameObject& r) {
        r.AddComponent<engine::MeshRenderer>(HomeModels::Campfire(), std::vector<Material>{Material::Opaque(Color())});
        // The flame is a child so that its emitter can sit 0.3 above the fire's base while the
        // mesh stays at the root.
        GameObject& flame = r.world().CreateObject("Flame", &r.transform());
        flame.transform().SetLocalPosition(glm::vec3(0.0f, 0.3f, 0.0f));
        // A campfire big enough to read by night from the orbit camera.
        engine::ParticleSettings s = engine::ParticlePresets::Flame();
        s.rate = 45.0f;
        s.sizeStart = 0.9f;
        flame.AddComponent<engine::ParticleSystem>(s, true);
    });
    Templates::Register(std::string(DREAMING_MIST), [](GameObject& r) {
        Material cloud = Material::Transparent(Color(1.0f, 1.0f, 1.0f, 0.85f));
        // Unlit keeps the cloud equally pale by day and by night, as scene lights do not shade it.
        cloud.unlit = true;
        r.AddComponent<engine::MeshRenderer>(HomeModels::DreamMist(), std::vector<Material>{cloud});
        // The sparkles hang on their own child, above and to one side of the cloud's origin, and
        // at 6 a second they stay sparse.
        GameObject& z = r.world().CreateObject("Dreams", &r.transform());
        z.transform().SetLocalPosition(glm::vec3(0.9f, 1.7f, 0.0f));
        engine::ParticleSettings s = engine::ParticlePresets::Sparkles(Color::FromRgb(0xBFD9FF));
        s.shapeSize = glm::vec3(0.5f);
        s.rate = 6.0f;
        z.AddComponent<engine::ParticleSystem>(s, true);
    });
}

} // namespace tolvane
