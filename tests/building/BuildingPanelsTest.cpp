/*
 * Opens the building panels in a bare world and checks their texts, prices, buttons and what a
 * press does. A test sets the stored state of a slot, creates an object with the panel's
 * component, fills in its fields and then steps the world, which is when the panel builds itself
 * from them. Presses are made by calling the panel's methods directly. Slots, wallet and templates
 * are global, so what a press did is read back from there and not from the panel.
 */
#include "game/building/BuildableItemsConfig.h"
#include "game/building/BuildableItemsList.h"
#include "game/building/BuildingNames.h"
#include "game/building/BuildingTemplates.h"
#include "game/building/ItemDestroyPanel.h"
#include "game/building/ItemPropertiesPanel.h"
#include "game/building/ItemRequirementsPanel.h"
#include "game/building/ItemUnderConstructionTimer.h"
#include "game/building/ItemsToBuildManager.h"
#include "game/building/RequirementResourceListItem.h"
#include "game/building/StubItem.h"

#include "engine/core/Clocks.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextRenderer.h"
#include "engine/i18n/Localization.h"
#include "game/core/DelayedTouch.h"
#include "game/core/Tags.h"
#include "game/economy/ResourcesMemory.h"
#include "support/EnglishGameFixture.h"

#include <limits>

namespace tolvane {
namespace {

constexpr int64_t T = 1'766'480'000'000;

// The engine is given plain pointers to the two clocks below, so TearDown has to take them back
// before this object goes away.
class BuildingPanels : public test::EnglishGameFixture {
protected:
    void SetUp() override {
        EnglishGameFixture::SetUp();
        engine::SetWallClock(&clock);
        engine::SetMonotonicClock(&mono);
        // Touch state and templates are global and outlive a test, so each test sets them up anew.
        // The templates must be registered before any panel or slot asks for one by name.
        DelayedTouch::Reset();
        BuildingTemplates::Register();
    }
    void TearDown() override {
        // The world goes first, while the templates and clocks its objects may use are still in
        // place. The rest follows in the reverse order of SetUp.
        world.Shutdown();
        engine::Templates::Clear();
        engine::SetMonotonicClock(nullptr);
        engine::SetWallClock(nullptr);
        EnglishGameFixture::TearDown();
    }
    // Both clocks and the frame move by the same 0.1 s, so timers agree whichever clock they read.
    // Step(5) is half a second.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            mono.Advance(0.1);
            clock.Advance(100);
            world.Frame(0.1);
        }
    }
    // Makes a plot that offers the given kinds, each paired with its structure template. The
    // caller has to step the world afterwards before the slot shows anything.
    StubItem& Slot(BuildableItemIds id, std::vector<BuildableItems> kinds) {
        engine::GameObject& o = world.CreateObject("Slot-" + std::string(BuildableItemIdName(id)));
        auto& stub = o.AddComponent<StubItem>();
        stub.itemId = id;
        for (BuildableItems k : kinds) stub.itemsToBuildConfig.push_back({k, BuildingTemplates::StructureTemplate(k)});
        stub.itemsList = BuildingTemplates::ITEMS_LIST;
        stub.assetToDisplay = BuildingTemplates::PLOT;
        stub.activationButton = BuildingTemplates::PLOT_BUTTON;
        return stub;
    }
    engine::ManualWallClock clock{T};
    engine::ManualMonotonicClock mono;
};

TEST_F(BuildingPanels, TheKindListIsSortedByTheTrainerLevelItNeeds) {
    auto& panel = world.CreateObject("list");
    auto& list = panel.AddComponent<BuildableItemsList>();
    // Given out of order on purpose and set before the first step, because the list is built from
    // it then.
    list.itemsToBuild = {BuildableItems::FAIRY_POND, BuildableItems::APPLE_TREE, BuildableItems::DONUTS_TREE};
    Step();
    // Stops here if no list was built, since the loop below follows this pointer.
    ASSERT_NE(list.itemsList, nullptr);
    std::vector<std::string> order;
    for (const auto& child : list.itemsList->Children()) order.push_back(child->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"preview-APPLE_TREE", "preview-DONUTS_TREE", "preview-FAIRY_POND"}));
}

TEST_F(BuildingPanels, AnUpgradePanelShowsTheNextLevelWithItsScaledPriceAndTime) {
    // The stored level is the one already reached, so the panel has to offer level 3.
    ItemsToBuildManager::SetItemLevel(BuildableItemIds::ITEM_002, 2);
    auto& o = world.CreateObject(std::string(BuildingNames::LEVEL_UP_PANEL));
    auto& panel = o.AddComponent<ItemRequirementsPanel>();
    const BuildableItemConfig config = BuildableItemsConfig::GetConfig(BuildableItems::APPLE_TREE);
    // The requirements handed over are the plain ones from the configuration; the panel itself
    // scales them to the level it offers.
    panel.itemId = BuildableItemIds::ITEM_002;
    panel.itemConfig = config;
    panel.requirements = config.requirements;
    panel.itemName = config.itemName;
    Step();
    EXPECT_EQ(panel.levelLabel->Text(), "Lvl 3");
    EXPECT_EQ(panel.Price(), (std::vector<ResourceRequirement>{{Resource::COINS, 750}, {Resource::WOOD, 20}}));
    EXPECT_EQ(panel.buildButtonImage->GetLabel().Text(), "Upgrade");
    // 750 s are 12 and a half minutes, and only the 12 is looked for, so the wording around it may
    // change.
    EXPECT_NE(panel.timeLabel->Text().find("12"), std::string::npos); // 750 s
    // Unaffordable: the button is greyed and a press changes nothing.
    panel.Build();
    // The wallet was empty, so a press that went through would show as a negative balance or as
    // one changed in some other way.
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::COINS), 0);
    // Equal red and green below 0.8 stand for a dimmed grey.
    EXPECT_EQ(panel.buildButtonImage->tint.r, panel.buildButtonImage->tint.g);
    EXPECT_LT(panel.buildButtonImage->tint.r, 0.8f);
}

TEST_F(BuildingPanels, ACostTileKeepsTheMostTheWalletHoldsAndItsPriceEachOnOneReadableLine) {
    // The largest amount a wallet can hold, 2147483647, gives the longest text the tile must fit.
    ResourcesMemory::SetResource(Resource::COINS, std::numeric_limits<int32_t>::max());
    engine::TextRenderer* text = engine::TextRenderer::Shared();
    ASSERT_NE(text, nullptr);
    for (const char* language : {"English", "German", "Spanish", "Polish"}) {
        SCOPED_TRACE(language);
        engine::Localization::SetCurrentLanguage(language);
        engine::Widget list("list");
        auto& o = world.CreateObject("line");
        auto& item = o.AddComponent<RequirementResourceListItem>();
        item.price = 12'345;
        item.BuildWidget(list);
        Step();
        // 147 and 345 are whole groups of three digits, so they are found whichever thousands
        // separator the language uses.
        EXPECT_NE(item.quantityLabel->Text().find("147"), std::string::npos);
        EXPECT_NE(item.priceLabel->Text().find("345"), std::string::npos);
        for (const engine::Label* label : {item.quantityLabel, item.priceLabel}) {
            // The box a tile gives the line: its width less the margins, the line's height.
            const glm::vec2 box{RequirementResourceListItem::TILE_WIDTH - 16, label->transform.sizeDelta.y};
            const engine::TextLayout laid = text->Layout(label->Text(), label->style, box, 1.0f);
            // Text may shrink to fit its box, so all three are needed: one line, no wider than the
            // box give or take half a pixel, and a size of at least 18.
            EXPECT_EQ(laid.lines, 1) << label->Text();
            EXPECT_LE(laid.sizePx.x, box.x + 0.5f) << label->Text();
            EXPECT_GE(laid.usedSize, 18.0f) << label->Text();
        }
        // The object goes while the local list it was built into still exists, and the next
        // language starts without this one's line.
        world.Destroy(o);
        Step();
    }
}

TEST_F(BuildingPanels, TheDemolitionConfirmationCountsOneYes) {
    int demolished = 0;
    auto& o = world.CreateObject("confirm");
    auto& confirm = o.AddComponent<ItemDestroyPanel>();
    confirm.onYesAction = [&] { ++demolished; };
    Step();
    confirm.Yes();
    // Pressed again within the same frame, before the world has had a chance to remove the panel,
    // so the panel itself must remember that it was answered.
    confirm.Yes();
    Step();
    EXPECT_EQ(demolished, 1);
}

TEST_F(BuildingPanels, AProductionPanelWithNothingMadeShowsZeroOfTwoAndCannotCollect) {
    // The kind has to be chosen before Build, and both come before the slot is created, so that it
    // comes up with a finished structure instead of an empty plot.
    ItemsToBuildManager::SetBuildableItem(BuildableItemIds::ITEM_005, BuildableItems::APPLE_TREE);
    ItemsToBuildManager::Build(BuildableItemIds::ITEM_005);
    StubItem& stub = Slot(BuildableItemIds::ITEM_005, {BuildableItems::APPLE_TREE});
    // Gives the slot time to put up its structure, which the panel needs below.
    Step(5);
    engine::GameObject* structure = stub.displayedItem();
    ASSERT_NE(structure, nullptr);
    auto& o = world.CreateObject(std::string(BuildingNames::PROPERTIES_PANEL));
    auto& panel = o.AddComponent<ItemPropertiesPanel>();
    panel.buildableItem = BuildableItems::APPLE_TREE;
    panel.itemId = BuildableItemIds::ITEM_005;
    // The panel gets weak references to the slot and the structure, so it does not keep either
    // alive.
    panel.stubItem = stub.gameObject().Weak();
    panel.builtItem = structure->Weak();
    panel.destroyPanel = ItemDestroyPanel::TEMPLATE;
    Step(2);
    EXPECT_EQ(panel.productionValues->Text(), "0 / 2");
    EXPECT_FALSE(panel.collectButton->interactable);
    // Its demolition confirmation goes with it: a "yes" left behind cannot demolish what is built later.
    panel.Demolish();
    Step();
    ASSERT_NE(world.Find(BuildingNames::DESTROY_PANEL), nullptr);
    // Only the properties panel is destroyed here. The confirmation is a separate object in the
    // world, so it disappears only if the panel takes it along.
    world.Destroy(&o);
    Step();
    EXPECT_EQ(world.Find(BuildingNames::DESTROY_PANEL), nullptr);
    // Opening the confirmation and closing it unanswered must leave the building standing.
    EXPECT_TRUE(ItemsToBuildManager::IsBuilt(BuildableItemIds::ITEM_005));
}

TEST_F(BuildingPanels, TwoSlotsInRangeShowOneActivationButton) {
    StubItem& a = Slot(BuildableItemIds::ITEM_001, {BuildableItems::APPLE_TREE});
    StubItem& b = Slot(BuildableItemIds::ITEM_002, {BuildableItems::APPLE_TREE});
    engine::GameObject& dragon = world.CreateObject("Dragon");
    dragon.SetTag(std::string(Tags::DRAGON));
    Step();
    // Called by hand in place of a real collision; both slots now have the dragon in range at
    // once.
    a.OnObjectEnter(dragon);
    b.OnObjectEnter(dragon);
    Step();
    int buttons = 0;
    // Counts by name over the whole world, because Find would not tell one button from two.
    for (engine::GameObject* o : world.Objects(false))
        if (o->name() == BuildingNames::ACTIVATION_BUTTON) ++buttons;
    EXPECT_EQ(buttons, 1);
    // Leaving the first slot does not take the second's button away.
    a.OnObjectExit(dragon);
    Step();
    EXPECT_NE(world.Find(BuildingNames::ACTIVATION_BUTTON), nullptr);
}

TEST_F(BuildingPanels, TheInstantPriceTurnsRedWhileUnaffordableAndBackWhenDiamondsArrive) {
    const auto slot = BuildableItemIds::ITEM_006;
    // The kind comes first, since the building time and with it the diamond price depend on it.
    ItemsToBuildManager::SetBuildableItem(slot, BuildableItems::DIAMONDS_MINE);
    ItemsToBuildManager::StartBuilding(slot);
    auto& o = world.CreateObject(std::string(BuildingNames::TIMER_PANEL));
    auto& timer = o.AddComponent<ItemUnderConstructionTimer>();
    timer.itemId = slot;
    timer.requirements = BuildableItemsConfig::GetConfig(BuildableItems::DIAMONDS_MINE).requirements;
    Step();
    EXPECT_EQ(timer.diamondsCounter->Text(), "4"); // 3600 s: 1 + 2700 div 900
    // The wallet holds no diamonds yet, fewer than the 4 asked for.
    EXPECT_EQ(timer.diamondsCounter->style.color, timer.redColor);
    // Too few diamonds: the press must neither finish the building nor charge anything.
    timer.BuildWithDiamonds();
    EXPECT_TRUE(ItemsToBuildManager::IsUnderConstruction(slot));
    ResourcesMemory::SetResource(Resource::DIAMONDS, 5);
    // Called directly, without a step, so no time passes and the price is still 4 when the colour
    // is worked out again.
    timer.UpdateTimer();
    EXPECT_NE(timer.diamondsCounter->style.color, timer.redColor);
    timer.BuildWithDiamonds();
    // 5 - 4 = 1: the price shown is the price charged.
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::DIAMONDS), 1);
    EXPECT_FALSE(ItemsToBuildManager::IsUnderConstruction(slot));
    // Nothing left to pay for: a second press charges nothing.
    timer.BuildWithDiamonds();
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::DIAMONDS), 1);
}

} // namespace
} // namespace tolvane
