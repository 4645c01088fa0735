/*
 * Fills the template registry with what the cave creates by name: heaps, pebble, hit effects, help
 * pages, tutorial and debug panel. Register binds each name to a builder that dresses an empty
 * root object when the template is made. The names tie the parts together: the pebble stores those
 * of its two effects, and the tutorial holds the list of its pages. Register has to run before
 * anything asks for one of these templates.
 */
#include "game/scenes/cave/CaveTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiElement.h"
#include "game/core/Tags.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/minigames/cave/CaveSound.h"
#include "game/minigames/cave/TouchProjectile.h"
#include "game/minigames/cave/TreasureCaveDebugPanel.h"
#include "game/minigames/explorer/ExplanationHelper.h"
#include "game/scenes/cave/CaveHeaps.h"
#include "game/scenes/cave/CaveModels.h"

#include <string>

namespace tolvane {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::RectTransform;

namespace {

// The order is that of the heap model's slots: gold, gems, wood. Swapping two entries would dress
// the wrong parts of the heap.
std::vector<Material> TreasureMaterials() {
    Material gold = Material::Opaque(Color());
    gold.glossiness = 0.6f;
    gold.emissive = Color::FromRgb(0xFFB21E).WithAlpha(0.06f);
    Material gems = Material::Opaque(Color());
    gems.glossiness = 1.0f;
    gems.emissive = Color(1, 1, 1, 0.22f);
    Material wood = Material::Opaque(Color());
    wood.glossiness = 0.15f;
    return {gold, gems, wood};
}

// The layout indexes both the model and the mound list and isn't checked, so it must be below the
// size of CaveHeaps::Layouts().
void BuildHeap(GameObject& root, std::size_t layout) {
    root.AddComponent<engine::MeshRenderer>(CaveModels::Heap(layout), TreasureMaterials());
    // Every mound is a solid dome the pebbles bounce off: the cap of a ball as wide and as high.
    int i = 0;
    for (const CaveHeaps::Mound& m : CaveHeaps::Layouts()[layout].mounds) {
        // The ball that passes through the mound's rim and top has radius (r² + h²) / 2h, so the
        // height must not be zero. A mound of radius 4 and height 2 gives (16 + 4) / 4 = 5; its
        // centre then lies at 2 - 5 = -3, which puts the top at 2 and makes the ball exactly 4
        // wide to each side at floor level.
        const float radius = (m.radius * m.radius + m.height * m.height) / (2.0f * m.height);
        GameObject& solid = root.world().CreateObject("Mound-" + std::to_string(i++), &root.transform());
        solid.SetTag(std::string(Tags::TERRAIN));
        solid.transform().SetLocalPosition(glm::vec3(m.x, m.height - radius, m.z));
        solid.AddComponent<engine::SphereCollider>(radius);
    }
}

engine::ParticleSettings Puff(const Color& colour, int count) {
    engine::ParticleSettings s = engine::ParticlePresets::Burst(colour);
    s.burst = count;
    s.speedMin = 1.0f;
    s.speedMax = 3.0f;
    s.sizeStart = 0.3f;
    s.additive = false;
    return s;
}

// For effects that nobody keeps hold of: destroyWhenDone leaves the clean-up to the particle
// system, so the spawner need not track them.
void OneShot(GameObject& root, engine::ParticleSettings settings) {
    auto& p = root.AddComponent<engine::ParticleSystem>(std::move(settings), true);
    p.destroyWhenDone = true;
}

void BuildPebble(GameObject& root) {
    Material stone = Material::Opaque(Color());
    stone.glossiness = 0.3f;
    root.AddComponent<engine::MeshRenderer>(CaveModels::Pebble(), std::vector<Material>{stone});
    root.AddComponent<engine::SphereCollider>(0.3f);
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(1.0f);
    body.SetBounciness(0.45f);
    // A small, fast ball could step right through a thin solid between two physics steps;
    // continuous detection tests the path between them as well.
    body.SetCollisionDetection(engine::PhysicsBody::Detection::Continuous);
    auto& projectile = root.AddComponent<TouchProjectile>();
    // Effects are passed as template names, so both must match the names Register uses for the
    // one-shot bursts.
    projectile.fxHitEffect = std::string(CaveTemplates::HIT_EFFECT);
    projectile.fxWaterHitEffect = std::string(CaveTemplates::WATER_EFFECT);
    projectile.onHitSfx.assign(CaveSound::HITS.begin(), CaveSound::HITS.end());
    projectile.onWaterHitSfx.assign(CaveSound::SPLASHES.begin(), CaveSound::SPLASHES.end());
}

// One page of the help: a picture, a title and a few lines; a touch anywhere turns the page.
struct HelpPage {
    const char* icon;
    std::string_view title;
    std::string_view text;
};
// The order here is the order of the pages. The page count, the counter text and the registered
// templates all follow from this table, so a new page needs only a new row.
const HelpPage kHelpPages[] = {
    {"ui-cave", TextKey("cave/help1.title"), TextKey("cave/help1.text")},
    {"ui-trophy", TextKey("cave/help2.title"), TextKey("cave/help2.text")},
    {"ui-pebble", TextKey("cave/help3.title"), TextKey("cave/help3.text")},
};
constexpr int kHelpPageCount = int(sizeof(kHelpPages) / sizeof(kHelpPages[0]));

// The index counts from 0 while the counter shows it from 1: with three pages, index 2 reads "3 /
// 3" and its button says "ok" instead of "next".
void BuildHelpPage(GameObject& root, int index) {
    const HelpPage& page = kHelpPages[index];
    auto& element = root.AddComponent<engine::UiElement>();
    auto& screen = element.Build<engine::Widget>("cave-help-page");
    screen.transform = RectTransform::Stretch();
    auto& dim = UiKit::Backdrop(screen, 0.6f);
    auto& card = UiKit::Card(screen, "cave-help-card", {900, 1060});
    auto& picture = UiKit::Icon(card, "cave-help-icon", page.icon, 260);
    picture.transform = RectTransform::At({0.5f, 0}, {0, 70}, {260, 260});
    picture.transform.pivot = {0.5f, 0};
    auto& title = UiKit::Text(card, "cave-help-title", Utils::Translate(page.title), 64);
    title.transform = RectTransform::At({0.5f, 0}, {0, 360}, {800, 100});
    title.transform.pivot = {0.5f, 0};
    title.style.minSize = 40;
    auto& text = UiKit::Text(card, "cave-help-text", Utils::Translate(page.text), 44);
    text.transform = RectTransform::At({0.5f, 0}, {0, 480}, {790, 380});
    text.transform.pivot = {0.5f, 0};
    text.style.minSize = 30;
    const std::string counter = std::to_string(index + 1) + " / " + std::to_string(kHelpPageCount);
    auto& pageNumber = UiKit::Text(card, "cave-help-counter", counter, 40, 0x9A7A5A);
    pageNumber.transform = RectTransform::At({0, 1}, {60, -70}, {200, 60});
    pageNumber.transform.pivot = {0, 1};
    pageNumber.style.align = engine::TextAlign::LEFT;
    const bool last = index + 1 == kHelpPageCount;
    auto& next =
        UiKit::TextButton(card, "cave-help-next", Utils::Translate(last ? TextKey("ok") : TextKey("cave/help.next")),
                          UiKit::GREEN, UiKit::GREEN_DARK, {400, 140});
    next.transform = RectTransform::At({1, 1}, {-50, -50}, {400, 140});
    next.transform.pivot = {1, 1};
    // Touching the page anywhere turns it, as the arrow does.
    auto turn = [page = root.Weak()] {
        // The weak handle yields null once the page is gone. The helper is looked up at the moment
        // of the touch, so the page must by then sit beneath an ExplanationHelper; without one the
        // touch does nothing.
        if (GameObject* p = page.get())
            if (auto* helper = p->GetComponentInParent<ExplanationHelper>()) helper->NextPage();
    };
    // The card lies over the backdrop and the button over the card, so each gets the same handler.
    dim.onClick = turn;
    card.onClick = turn;
    next.onClick = turn;
}

} // namespace

// The number in a name is the layout's index in CaveHeaps, and Register hands that same index to
// BuildHeap.
std::vector<std::string> CaveTemplates::Layouts() {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < CaveHeaps::Layouts().size(); ++i) names.push_back("cave/treasure-" + std::to_string(i));
    return names;
}

void CaveTemplates::Register() {
    using engine::Templates;
    CaveSound::RegisterClips();
    const std::vector<std::string> layouts = Layouts();
    // The index is captured by value because the builder runs long after this loop has ended.
    for (std::size_t i = 0; i < layouts.size(); ++i)
        Templates::Register(layouts[i], [i](GameObject& r) { BuildHeap(r, i); });
    Templates::Register(std::string(PEBBLE), BuildPebble);
    Templates::Register(std::string(HIT_EFFECT),
                        [](GameObject& r) { OneShot(r, Puff(Color::FromRgb(0xE8D7B0).WithAlpha(0.9f), 14)); });
    Templates::Register(std::string(WATER_EFFECT),
                        [](GameObject& r) { OneShot(r, engine::ParticlePresets::Splash()); });
    std::vector<std::string> pages;
    for (int i = 0; i < kHelpPageCount; ++i) {
        // Template names count from 1, so index 0 becomes "cave/help-1".
        pages.push_back("cave/help-" + std::to_string(i + 1));
        Templates::Register(pages.back(), [i](GameObject& r) { BuildHelpPage(r, i); });
    }
    // Takes its own copy of the page names, since the local list ends with Register. It must come
    // after the loop above, or the copy would lack pages.
    Templates::Register(std::string(TUTORIAL), [pages](GameObject& r) {
        auto& helper = r.AddComponent<ExplanationHelper>();
        helper.tutorialId = "TreasureCave";
        helper.tutorialPages = pages;
    });
    Templates::Register(TreasureCaveDebugPanel::TEMPLATE, [](GameObject& r) {
        r.AddComponent<engine::UiElement>();
        r.AddComponent<TreasureCaveDebugPanel>();
    });
}

} // namespace tolvane
