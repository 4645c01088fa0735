/*
 * Runs the element preview in a small world: with an element stored the icon panel shows, without
 * one the question mark shows and leads to the chooser dialog. The path goes from the question
 * mark's OpenChooser to a dialog found by name, then to a pick and a close that stores the
 * element.
 */
#include "engine/core/Templates.h"
#include "engine/ui/Panel.h"
#include "game/care/ChooseDragonElement.h"
#include "game/care/DragonElementPreview.h"
#include "game/care/UnknownDragonElementPreview.h"
#include "game/core/DelayedTouch.h"
#include "game/care/BattleDragon.h"
#include "game/scenes/EggScene.h"
#include "support/GameFixture.h"

using namespace tolvane;

namespace {

// The components keep pointers to these two panels, so a Preview must not be copied or moved once
// Make has filled it.
struct Preview {
    engine::Panel image{"element-image"};
    engine::Panel unknown{"element-unknown"};
    DragonElementPreview* preview = nullptr;
    UnknownDragonElementPreview* question = nullptr;
};

void Make(engine::World& world, Preview& p) {
    engine::GameObject& o = world.CreateObject("ElementPreview");
    p.question = &o.AddComponent<UnknownDragonElementPreview>();
    p.question->widget = &p.unknown;
    // Starts hidden, so a test that finds it active knows the components turned it on.
    p.unknown.active = false;
    p.preview = &o.AddComponent<DragonElementPreview>();
    p.preview->image = &p.image;
    p.preview->unknownDragonElementPreview = p.question;
}

using ElementPreviewTest = test::GameFixture;

} // namespace

TEST_F(ElementPreviewTest, ADragonWithAnElementShowsItsIcon) {
    BattleDragon::SetElement(Elements::ICE);
    Preview p;
    Make(world, p);
    world.Frame(1.0 / 60.0);
    EXPECT_TRUE(p.image.active);
    EXPECT_FALSE(p.unknown.active);
}

TEST_F(ElementPreviewTest, ADragonWithoutOneChoosesThroughTheQuestionMark) {
    EggScene::Register();
    DelayedTouch::Reset();
    Preview p;
    Make(world, p);
    world.Frame(1.0 / 60.0);
    EXPECT_FALSE(p.image.active);
    EXPECT_TRUE(p.unknown.active);
    p.question->OpenChooser();
    world.Frame(1.0 / 60.0);
    engine::GameObject* dialog = world.Find("ChooseDragonElement");
    ASSERT_TRUE(dialog);
    auto* chooser = dialog->GetComponent<ChooseDragonElement>();
    ASSERT_TRUE(chooser);
    // Poison is never offered.
    EXPECT_EQ(chooser->elementComponents.size(), 6u);
    EXPECT_FALSE(chooser->elementComponents.count(Elements::POISON));
    chooser->closeDialog(); // nothing picked: stays open, nothing stored
    EXPECT_EQ(BattleDragon::GetElement(), Elements::NONE);
    chooser->OnSelectItem(Elements::EARTH);
    DelayedTouch::Reset();
    chooser->closeDialog();
    EXPECT_EQ(BattleDragon::GetElement(), Elements::EARTH);
    // No frame runs after the close, so the swap from question mark to icon must happen within the
    // chooser's own calls.
    EXPECT_TRUE(p.image.active);
    EXPECT_FALSE(p.unknown.active);
}
