/*
 * Fills the engine's template registry with recipes that are later instantiated by string name.
 * For each registered kind it lays a chain: the slot structure names the plot, the site and the
 * finished form; the finished form names one model template per level; and each level template
 * carries the mesh and the behaviour for the kind's purpose. Templates refer to each other through
 * names, not objects, so a name changed in one place must change wherever it is written.
 * `Register` is the entry point and runs the sounds first, then the kinds, then the shared pieces
 * and panels.
 */
#include "game/building/BuildingTemplates.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiElement.h"
#include "game/building/AppleTreeActions.h"
#include "game/building/BuildableItemsConfig.h"
#include "game/building/BuildableItemsList.h"
#include "game/building/BuildingModels.h"
#include "game/building/BuiltItem.h"
#include "game/building/DecorationItem.h"
#include "game/building/DecorationItemPropertiesPanel.h"
#include "game/building/FunctionalItemPropertiesPanel.h"
#include "game/building/ItemDestroyPanel.h"
#include "game/building/ItemPropertiesPanel.h"
#include "game/building/ItemRequirementsPanel.h"
#include "game/building/ItemToBuild.h"
#include "game/building/ItemUnderConstructionTimer.h"
#include "game/building/ProductionItem.h"
#include "game/building/UnderConstructionItem.h"
#include "game/care/CareTemplates.h"
#include "game/care/ProgressCylinder.h"
#include "game/building/DragonEntrance.h"
#include "game/core/Utils.h"

namespace tolvane {

namespace {

using engine::Material;

// Built on the first call and handed out by reference afterwards. The plain models here take this
// one-entry list, so a change of its material shows on all of them.
const std::vector<Material>& Plain() {
    static const std::vector<Material> m{Material::Opaque(engine::Color())};
    return m;
}

// Puts the mesh on a child object, so the caller can move it through the returned reference
// without shifting the parent or the parent's other parts.
engine::GameObject& Model(engine::GameObject& parent, std::shared_ptr<const engine::Model> model,
                          const char* name = "Model") {
    engine::GameObject& o = parent.world().CreateObject(name, &parent.transform());
    o.AddComponent<engine::MeshRenderer>(std::move(model), Plain());
    return o;
}

// The resource each production kind yields.
Resource Yield(BuildableItems kind) {
    // The two apple trees land in `default`, and so would a production kind added without a case:
    // it would yield apples. `RegisterKind` asks here only for kinds whose purpose is production.
    switch (kind) {
    case BuildableItems::FISHERY: return Resource::FISH;
    case BuildableItems::DIAMONDS_MINE: return Resource::DIAMONDS;
    case BuildableItems::SAWMILL: return Resource::WOOD;
    case BuildableItems::QUARRY: return Resource::STONE;
    case BuildableItems::AVOCADO_TREE: return Resource::AVOCADO;
    case BuildableItems::DONUTS_TREE: return Resource::DONUTS;
    case BuildableItems::PUMPKIN_FIELD: return Resource::PUMPKIN;
    case BuildableItems::WATERMELON_FIELD: return Resource::WATERMELON;
    case BuildableItems::FAIRY_POND: return Resource::FAIRY_DUST;
    default: return Resource::APPLE;
    }
}

// The height of the ready marker above each kind's model.
float MarkerHeight(BuildableItems kind) {
    // Reaches production items through `collectionItemY`. A new tall kind needs its own case, or
    // its marker sits at 3.0.
    switch (kind) {
    case BuildableItems::APPLE_TREE:
    case BuildableItems::TEST_APPLE_TREE:
    case BuildableItems::AVOCADO_TREE:
    case BuildableItems::DONUTS_TREE: return 6.5f;
    case BuildableItems::DIAMONDS_MINE: return 5.5f;
    case BuildableItems::SAWMILL:
    case BuildableItems::FISHERY: return 5.0f;
    default: return 3.0f;
    }
}

// "buildable/APPLE_TREE" at level 2 becomes "buildable/APPLE_TREE/2". The level templates and the
// list given to `BuiltItem` both go through here, so their names agree.
std::string LevelTemplate(BuildableItems kind, int level) {
    return BuildingTemplates::StructureTemplate(kind) + "/" + std::to_string(level);
}

// A purpose other than production or functional opens the decoration panel, in step with the last
// `else` in `RegisterKind`, which adds a `DecorationItem`.
std::string PanelFor(BuildableItemPurpose purpose) {
    switch (purpose) {
    case BuildableItemPurpose::PRODUCTION: return ItemPropertiesPanel::TEMPLATE;
    case BuildableItemPurpose::FUNCTIONAL: return FunctionalItemPropertiesPanel::TEMPLATE;
    default: return DecorationItemPropertiesPanel::TEMPLATE;
    }
}

// Registers from the innermost layer outwards: the models per level, the "/built" form that lists
// them, and the bare kind name for the slot. The recipes capture their values by copy, because
// they can run after this function has returned.
void RegisterKind(BuildableItems kind) {
    const BuildableItemConfig config = BuildableItemsConfig::GetConfig(kind);
    // A configured highest level of 0 or below still gives one model, so the finished form's list
    // is never empty.
    const int levels = std::max(1, config.maxLevel);
    for (int level = 1; level <= levels; ++level)
        engine::Templates::Register(
            LevelTemplate(kind, level), [kind, level, purpose = config.purpose](engine::GameObject& root) {
                root.AddComponent<engine::MeshRenderer>(BuildingModels::Structure(kind, level), Plain());
                if (purpose == BuildableItemPurpose::PRODUCTION) {
                    // Both branches bind to a `ProductionItem` reference, so the fields below are
                    // set in the same way for the apple trees with their special behaviour.
                    ProductionItem& p = kind == BuildableItems::APPLE_TREE || kind == BuildableItems::TEST_APPLE_TREE
                                            ? root.AddComponent<AppleTreeActions>()
                                            : root.AddComponent<ProductionItem>();
                    p.resource = Yield(kind);
                    p.collectionItemY = MarkerHeight(kind);
                    p.onCollectSound = "building/collect";
                } else if (purpose == BuildableItemPurpose::FUNCTIONAL) {
                    root.AddComponent<DragonEntrance>();
                } else {
                    root.AddComponent<DecorationItem>();
                }
            });
    engine::Templates::Register(
        BuildingTemplates::StructureTemplate(kind) + "/built", [kind, levels, config](engine::GameObject& root) {
            // `BuiltItem` looks this collider up on its own object to switch it off and on, so it
            // must stay on the root. Its radius of 5 is how near a dragon must come for the
            // button.
            root.AddComponent<engine::SphereCollider>(5.0f).SetTrigger(true);
            auto& built = root.AddComponent<BuiltItem>();
            // The order matters: index 0 must hold level 1, since `BuiltItem::ModelIndex` turns
            // level 3 into index 2.
            for (int level = 1; level <= levels; ++level) built.assetsToDisplay.push_back(LevelTemplate(kind, level));
            built.activationButton =
                config.purpose == BuildableItemPurpose::FUNCTIONAL ? "building/enterButton" : "building/openButton";
            built.itemPropertiesPanel = PanelFor(config.purpose);
            built.readyToCollectIndicator = "building/readyMarker";
        });
    // Stores the names of the stages a slot goes through. The site and the effects are registered
    // after the kinds, so these names can be resolved only when the structure is used, not while
    // it is being registered.
    engine::Templates::Register(BuildingTemplates::StructureTemplate(kind), [kind](engine::GameObject& root) {
        auto& item = root.AddComponent<ItemToBuild>();
        item.toBuildItem = BuildingTemplates::PLOT;
        item.itemUnderConstruction = "building/site";
        item.builtItem = BuildingTemplates::StructureTemplate(kind) + "/built";
        item.constructionDoneEffect = "building/doneEffect";
        item.underConstructionEffect = "building/dust";
        item.soundConstructionDone = "building/done";
    });
}

// The construction gauge: a post whose green column rises as the work goes on.
void Gauge(engine::GameObject& root) {
    // Sets the middle of the glass, the pivot at the top and the cylinder's maximum. The meshes
    // come from `BuildingModels` and do not follow this value, so a new height must be matched
    // there.
    constexpr float kHeight = 2.0f;
    Model(root, BuildingModels::GaugeTube(), "GaugeTube");
    Material glass = Material::Transparent(engine::Color(0.85f, 0.95f, 1.0f, 0.35f));
    glass.glossiness = 0.9f;
    engine::GameObject& tube = root.world().CreateObject("GaugeGlass", &root.transform());
    tube.transform().SetLocalPosition({0, kHeight * 0.5f, 0});
    tube.AddComponent<engine::MeshRenderer>(BuildingModels::GaugeGlass(), std::vector<Material>{glass});
    // The half turn about X makes this pivot's own up point down. The column model at local y 0.5
    // therefore sits below the top, at 2.0 - 0.5 = 1.5 above the base while the fill is unmoved
    // and unscaled.
    engine::GameObject& top = root.world().CreateObject("GaugeTop", &root.transform());
    top.transform().SetLocalPosition({0, kHeight, 0});
    top.transform().SetLocalEulerAngles({180, 0, 0});
    engine::GameObject& fill = root.world().CreateObject("GaugeFill", &top.transform());
    Model(fill, BuildingModels::GaugeFill()).transform().SetLocalPosition({0, 0.5f, 0});
    // `progressBar` gets the empty parent, not the mesh, so the half-unit offset inside it follows
    // any change made to that transform.
    auto& cylinder = root.AddComponent<ProgressCylinder>();
    cylinder.progressBar = &fill.transform();
    cylinder.maxValue = kHeight;
    cylinder.initialProgress = 100.0f;
}

// Works on a copy of the preset and drops its steady stream. With a rate of 0 the particles come
// from the burst alone, so a burst of 60 gives 60 and then no more.
engine::ParticleSettings Once(engine::ParticleSettings s, int burst) {
    s.looping = false;
    s.rate = 0;
    s.burst = burst;
    return s;
}

// Ties each sound name to a synthesiser call rather than a file. The names are repeated as plain
// strings elsewhere, such as "building/hammer" on the site and "building/collect" on production
// items, so both ends must change together.
void RegisterSounds() {
    using S = engine::SoundSynth;
    auto& lib = engine::SoundLibrary::Instance();
    lib.AddMaker("building/done", [] { return S::Fanfare(); });
    lib.AddMaker("building/buy", [] { return S::Coin(); });
    lib.AddMaker("building/noMoney", [] { return S::Refuse(); });
    lib.AddMaker("building/collect", [] { return S::Chime(880.0f, 0.5f); });
    lib.AddMaker("building/enter", [] { return S::Pop(520); });
    lib.AddMaker("building/openPanel", [] { return S::Click(); });
    lib.AddMaker("building/flipPaper", [] { return S::Whoosh(0.25f, true); });
    lib.AddMaker("building/hammer", [] { return S::Footstep(91); });
    lib.AddMaker("building/demolish", [] { return S::Roar(70, 0.7f); });
}

} // namespace

// The plain name belongs to the slot structure; `RegisterKind` adds "/built" for the finished form
// and "/1", "/2" and so on for its models.
std::string BuildingTemplates::StructureTemplate(BuildableItems kind) {
    return "buildable/" + std::string(BuildableItemName(kind));
}
std::string BuildingTemplates::Icon(BuildableItems kind) { return "buildable-" + std::string(BuildableItemName(kind)); }

void BuildingTemplates::Register() {
    RegisterSounds();
    // Casts each index to a kind, so the enum must run without gaps from 0 to
    // `kBuildableItemsCount - 1`.
    for (int i = 0; i < kBuildableItemsCount; ++i) {
        const auto kind = static_cast<BuildableItems>(i);
        // The range test holds as long as `Test1` to `Test6` stay next to each other in the enum;
        // a real kind placed between them would get no templates.
        if (kind == BuildableItems::NONE || (kind >= BuildableItems::Test1 && kind <= BuildableItems::Test6)) continue;
        RegisterKind(kind);
    }
    engine::Templates::Register(PLOT, [](engine::GameObject& root) { Model(root, BuildingModels::Plot()); });
    engine::Templates::Register(HIGHLIGHT, [](engine::GameObject& root) {
        Material glow = Material::Transparent(engine::Color::FromRgb(0xFFF3A0).WithAlpha(0.8f));
        glow.unlit = true;
        // Lifts the ring a quarter unit, so it does not lie level with ground drawn at its
        // parent's origin.
        root.transform().SetLocalPosition({0, 0.25f, 0});
        root.AddComponent<engine::MeshRenderer>(BuildingModels::HighlightRing(), std::vector<Material>{glow});
    });
    engine::Templates::Register("building/site", [](engine::GameObject& root) {
        root.AddComponent<engine::MeshRenderer>(BuildingModels::Site(), Plain());
        // The same radius as the finished form's zone, so the reach does not change when the site
        // gives way to the building.
        root.AddComponent<engine::SphereCollider>(5.0f).SetTrigger(true);
        auto& site = root.AddComponent<UnderConstructionItem>();
        site.progressBar = "building/gauge";
        site.progressShiftY = 2.5f;
        site.activationButton = "building/siteButton";
        site.underConstructionTimerPanel = ItemUnderConstructionTimer::TEMPLATE;
        site.soundConstruction = "building/hammer";
    });
    engine::Templates::Register("building/gauge", Gauge);
    engine::Templates::Register("building/readyMarker", [](engine::GameObject& root) {
        Material gold = Material::Opaque(engine::Color());
        gold.emissive = engine::Color::FromRgb(0x6A4A00);
        root.AddComponent<engine::MeshRenderer>(BuildingModels::ReadyMarker(), std::vector<Material>{gold});
    });
    engine::Templates::Register("building/dust", [](engine::GameObject& root) {
        // Not passed through `Once`, so the preset's own looping setting stands, with a rate of 6
        // in place of the preset's.
        engine::ParticleSettings s = engine::ParticlePresets::Smoke();
        s.rate = 6.0f;
        s.colorOverLifetime = engine::ColorGradient::FadeOut(engine::Color::FromRgb(0xD8C4A0).WithAlpha(0.7f));
        root.AddComponent<engine::ParticleSystem>(s, true);
    });
    engine::Templates::Register("building/doneEffect", [](engine::GameObject& root) {
        root.transform().SetLocalPosition({0, 2.0f, 0});
        root.AddComponent<engine::ParticleSystem>(Once(engine::ParticlePresets::Sparkles(), 60), true);
        // The second emitter is a child and inherits the root's lift of 2, so both bursts, 60 and
        // 40 particles, start from the same point.
        root.world()
            .CreateObject("Burst", &root.transform())
            .AddComponent<engine::ParticleSystem>(Once(engine::ParticlePresets::Burst(), 40), true);
    });
    engine::Templates::Register(DESTROY_EFFECT, [](engine::GameObject& root) {
        root.AddComponent<engine::ParticleSystem>(Once(engine::ParticlePresets::Smoke(), 40), true);
    });
    engine::Templates::Register("building/fallingApple", [](engine::GameObject& root) {
        root.transform().SetLocalPosition({0, 4.0f, 0});
        root.AddComponent<engine::ParticleSystem>(
            Once(engine::ParticlePresets::Burst(engine::Color::FromRgb(0xE8403A)), 6), true);
        // Books its own removal with a delay of 3, so whoever drops an apple need not keep a
        // reference to it.
        root.world().Destroy(&root, 3.0f);
    });
    // The activation buttons: a plot offers building, a site its timer, a structure its panel.
    engine::Templates::Register(PLOT_BUTTON, [](engine::GameObject& r) {
        CareTemplates::EntranceButton(r, "ui-build", TextKey("build"), 0x9BD46A, 0x4FA84A);
    });
    engine::Templates::Register("building/siteButton", [](engine::GameObject& r) {
        CareTemplates::EntranceButton(r, "icon-hourglass", TextKey("building/progress"), 0xFFB347, 0xEC7A22);
    });
    engine::Templates::Register("building/openButton", [](engine::GameObject& r) {
        CareTemplates::EntranceButton(r, "house-building", TextKey("building/look"), 0x5DB8FF, 0x2F7FE0);
    });
    engine::Templates::Register("building/enterButton", [](engine::GameObject& r) {
        CareTemplates::EntranceButton(r, "house-runner", TextKey("building/enter"), 0xB48CFF, 0x7A52E6);
    });
    // Gives each panel its `UiElement` before its own component; `BuildingUi::Frame` reuses that
    // element instead of adding a second. `add` is copied into the recipe, which outlives this
    // call.
    auto panel = [](const char* name, auto add) {
        engine::Templates::Register(name, [add](engine::GameObject& root) {
            root.AddComponent<engine::UiElement>();
            add(root);
        });
    };
    panel(ITEMS_LIST, [](engine::GameObject& r) {
        r.AddComponent<BuildableItemsList>().requirementsPanel = ItemRequirementsPanel::TEMPLATE;
    });
    panel(ItemRequirementsPanel::TEMPLATE, [](engine::GameObject& r) { r.AddComponent<ItemRequirementsPanel>(); });
    panel(ItemUnderConstructionTimer::TEMPLATE,
          [](engine::GameObject& r) { r.AddComponent<ItemUnderConstructionTimer>(); });
    panel(ItemDestroyPanel::TEMPLATE, [](engine::GameObject& r) { r.AddComponent<ItemDestroyPanel>(); });
    // Works on the shared base, so the three property panels get the same follow-ups. The upgrade
    // offer uses the requirements panel's template rather than one of its own.
    auto properties = [](ItemPropertiesPanelBase& p) {
        p.destroyPanel = ItemDestroyPanel::TEMPLATE;
        p.levelUpPanel = ItemRequirementsPanel::TEMPLATE;
    };
    // `properties` is a local of `Register`, so it is captured by value: the panel can be made
    // after `Register` has returned.
    panel(ItemPropertiesPanel::TEMPLATE,
          [properties](engine::GameObject& r) { properties(r.AddComponent<ItemPropertiesPanel>()); });
    panel(DecorationItemPropertiesPanel::TEMPLATE,
          [properties](engine::GameObject& r) { properties(r.AddComponent<DecorationItemPropertiesPanel>()); });
    panel(FunctionalItemPropertiesPanel::TEMPLATE,
          [properties](engine::GameObject& r) { properties(r.AddComponent<FunctionalItemPropertiesPanel>()); });
}

} // namespace tolvane
