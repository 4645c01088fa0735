/*
 * Builds the card that offers the structures for an empty slot and closes it again. Start draws
 * the frame and a sideways scroll row, creates an ItemPreview per offered kind, sorts them, and
 * then lets each add its widget to the row. The owner has to fill in the public fields, such as
 * itemsToBuild and itemId, before Start runs, since they are read there once. Dismiss tells the
 * owner and then destroys the object.
 */
#include "game/building/BuildableItemsList.h"

#include "engine/core/World.h"
#include "engine/runtime/CommandLine.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "game/building/BuildableItemsConfig.h"
#include "game/building/BuildingUi.h"
#include "game/building/ItemPreview.h"
#include "game/building/ItemsConfig.h"
#include "game/building/ItemsToBuildManager.h"
#include "game/core/ScrollHint.h"
#include "game/core/TlSceneManager.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"

#include <algorithm>

namespace tolvane {

using engine::RectTransform;

void BuildableItemsList::Start() {
    // The callbacks below can outlive this list, so they hold a weak reference and test it before
    // use.
    auto self = Weak(this);
    const bool debug = engine::CommandLine::Has("--debug");
    const glm::vec2 size{1000, debug ? 830.0f : 700.0f};
    auto& card = BuildingUi::Frame(gameObject(), "items-list", size, [self] {
        if (self) self->Dismiss();
    });
    card.transform = RectTransform::At({0.5f, 1.0f}, {0, -260}, size);
    // Pivoting on the top edge keeps the title in place when the debug card is taller; the extra
    // height goes downwards.
    card.transform.pivot = {0.5f, 1.0f};
    BuildingUi::Line(card, "items-list-title", Utils::Translate(TextKey("building/whatToBuild")), 60, {0, 50},
                     {760, 100});
    auto& scroll = card.Add<engine::ScrollView>("items-scroll");
    // The debug margin grows by 130, as the card does, so the row keeps the same height: 700 - 180
    // - 60 and 830 - 180 - 190 both give 460.
    scroll.transform = RectTransform::Stretch(30, 180, 30, debug ? 190.0f : 60.0f);
    scroll.horizontal = true;
    scroll.vertical = false;
    scroll.clipChildren = true;
    auto& row = scroll.MakeContent<engine::HorizontalLayout>("items-row");
    row.transform.sizeDelta = {100, 420};
    row.spacing = 24;
    row.fitContent = true;
    itemsList = &row;
    scrollRect = &scroll;

    std::vector<ItemPreview*> previews;
    for (BuildableItems kind : itemsToBuild) {
        engine::GameObject& o = world().CreateObject("ItemPreview", &transform());
        auto& p = o.AddComponent<ItemPreview>();
        // Each preview copies its level and name from here, so the configuration need not live
        // longer than this pass.
        const BuildableItemConfig config = BuildableItemsConfig::GetConfig(kind);
        p.buildableItem = kind;
        p.itemId = itemId;
        p.trainerLevel = config.requirements.trainerLevel;
        p.itemName = config.itemName;
        p.sprite = ItemsConfig::SpriteOf(itemsConfig, kind);
        p.requirementsPanel = requirementsPanel;
        p.buildableItemStub = buildableItemStub;
        p.buildableItemsList = gameObject().Weak();
        previews.push_back(&p);
    }
    // Stable, so kinds with the same trainer level keep their order from itemsToBuild. It must
    // come before BuildWidget, because widgets enter the row in the order they are built.
    std::stable_sort(previews.begin(), previews.end(),
                     [](const ItemPreview* a, const ItemPreview* b) { return a->trainerLevel < b->trainerLevel; });
    for (ItemPreview* p : previews) p->BuildWidget(row);
    // Arrows tell there is more to the side, and move the row on by a card.
    ScrollHint::Over(card, scroll, ItemPreview::WIDTH + row.spacing);
    Invoke(
        [self] {
            // Both are tested again, as the list may be gone by the time this runs.
            if (self && self->scrollRect) self->scrollRect->ScrollToStart();
        },
        0.0f);
    if (debug) AddDebugControls(card);
}

void BuildableItemsList::AddDebugControls(engine::Widget& card) {
    // Cheats for testing the feature: every slot one level up, or every slot cleared; the home redraws.
    auto reload = [] { TlSceneManager::LoadScene(TlScenes::GAME_REGULAR); };
    BuildingUi::Action(card, "debug-build-all", Utils::Translate(TextKey("building/debugBuildAll")), UiKit::PURPLE,
                       UiKit::PURPLE_DARK, {-230, 700}, {420, 100}, [reload] {
                           // The slots change before the reload, so the scene starts from their
                           // new state.
                           ItemsToBuildManager::BuildAll();
                           reload();
                       });
    BuildingUi::Action(card, "debug-reset", Utils::Translate(TextKey("building/debugReset")), UiKit::PURPLE,
                       UiKit::PURPLE_DARK, {230, 700}, {420, 100}, [reload] {
                           ItemsToBuildManager::Reset();
                           reload();
                       });
}

void BuildableItemsList::Dismiss() {
    // Called while the list still exists; it may be unset, hence the test.
    if (onDismiss) onDismiss();
    world().Destroy(gameObject());
}

} // namespace tolvane
