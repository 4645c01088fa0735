/*
 * Builds the hatchery's dialogs, hints and panels in code and registers each builder under a
 * template name. A builder receives a root object, puts a UI element with a full-screen layer on
 * it and fills that with widgets. Apart from the tap hint, it also adds a component to the root,
 * which gets pointers to the widgets it drives or is called from their buttons. Register must run
 * before any of these templates is requested by name.
 */
#include "game/scenes/EggDialogs.h"

#include "engine/assets/Assets.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiElement.h"
#include "game/care/ChooseDragonElement.h"
#include "game/care/CrackShellDialogButton.h"
#include "game/care/CrushProgress.h"
#include "game/care/DragonElement.h"
#include "game/care/EggPausePanel.h"
#include "game/care/ElementsHelper.h"
#include "game/care/NewbornPreviewDialog.h"
#include "game/care/PartsDialogButton.h"
#include "game/care/PotionsGridList.h"
#include "game/care/ScalesDialogButton.h"
#include "game/core/DelayedTouch.h"
#include "game/core/Names.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"

#include <string>

namespace tolvane {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

namespace {

// A lightly dimmed full-screen layer with a card near the bottom, as every egg dialog is.
engine::Panel& DialogCard(GameObject& root, const std::string& name, float height, float fromBottom = 140) {
    auto& layer = root.AddComponent<engine::UiElement>().Build<engine::Panel>(name);
    layer.transform = RectTransform::Stretch();
    layer.color = Color::FromRgb(UiKit::DIM).WithAlpha(UiKit::DIM_DIALOG_ALPHA);
    // The pause button stays reachable under the dim layer.
    layer.raycastTarget = false;
    // Half the height is part of the offset, so a taller card also moves up: a height of 520 with
    // the default 140 gives -400, and 1100 gives -690.
    return UiKit::Card(layer, name + "-card",
                       RectTransform::At({0.5f, 1.0f}, {0, -fromBottom - height * 0.5f}, {960, height}));
}

// Serves both the scales and the parts dialog. The flag picks the id, the title text and the
// component that handles closing, while layout and button look stay the same.
void ScalesDialog(GameObject& root, bool parts) {
    const std::string id = parts ? "ChooseDragonPartsDialog" : "ChooseDragonScalesDialog";
    root.SetName(id);
    auto& card = DialogCard(root, id, 520);
    // The large bottom margin reserves the lower part of the card for the ok button.
    UiKit::KeyText(root, card, id + "Title", parts ? TextKey("egg/partsDialog") : TextKey("egg/scalesDialog"),
                   RectTransform::Stretch(60, 50, 60, 190), UiKit::BODY_SIZE);
    auto& ok = UiKit::KeyButton(root, card, id + "Ok", TextKey("ok"),
                                RectTransform::At({0.5f, 1}, {0, -50}, {420, 130}), UiKit::GREEN, UiKit::GREEN_DARK);
    // The two components are separate types, so each branch repeats the same wiring with its own
    // one.
    if (parts) {
        auto& button = root.AddComponent<PartsDialogButton>();
        button.buttonFeedback = EggDialogs::CLICK;
        // The click handler is stored in the button and may outlive the component. The weak
        // reference lets a late press do nothing instead of calling into a destroyed object.
        auto self = button.Weak(&button);
        ok.onClick = [self] {
            if (self) self->closeDialog();
        };
    } else {
        auto& button = root.AddComponent<ScalesDialogButton>();
        button.buttonFeedback = EggDialogs::CLICK;
        auto self = button.Weak(&button);
        ok.onClick = [self] {
            if (self) self->closeDialog();
        };
    }
}

// Prepares the card, an empty caption and an empty grid. No potions are created here: the list
// component receives the grid together with the template name and the pick sound.
void PotionsGrid(GameObject& root) {
    root.SetName("ColoringPotionsGrid");
    auto& layer = root.AddComponent<engine::UiElement>().Build<engine::Panel>("ColoringPotionsGrid");
    layer.transform = RectTransform::Stretch();
    layer.color = Color(0, 0, 0, 0);
    // The layer is fully transparent and takes no touches itself, so it does not block what lies
    // behind it outside the card.
    layer.raycastTarget = false;
    auto& card = UiKit::Card(layer, "ColoringPotionsCard", RectTransform::At({0.5f, 1.0f}, {0, -620}, {1000, 1020}));
    // Created without text. Its name is the shared constant from Names, so rename it there and not
    // here.
    auto& caption = card.Add<engine::Label>(std::string(Names::EGG_COLOURING_POTIONS_INFO), "", UiKit::BODY_SIZE);
    caption.transform = RectTransform::StretchWidth(0.0f, 40, 130, 50, 50);
    // Centred pivot so the caption pops about its middle; the side margins stay even.
    caption.transform.pivot = {0.5f, 0};
    caption.transform.anchoredPosition.x = 0;
    caption.style.color = Color::FromRgb(UiKit::INK);
    auto& grid = card.Add<engine::GridLayout>("ColoringPotionsCells");
    grid.transform = RectTransform::Stretch(30, 190, 30, 30);
    // Three columns take 900 of the 940 units between the side margins, and three rows take 786 of
    // the 800 in height, before any spacing. Larger cells would soon need a larger card.
    grid.cellSize = {300, 262};
    grid.columns = 3;
    grid.centerRows = true;
    auto& list = root.AddComponent<PotionsGridList>();
    list.grid = &grid;
    list.potionTemplate = "hatchery/thrownPotion";
    list.pickPotionSound = "hatchery/pickPotion";
}

// Lays out the card with empty slots and gives the chooser a factory for the tiles. The tiles
// themselves come into being only when that factory is called, one slot at a time.
void ElementDialog(GameObject& root) {
    auto& card = DialogCard(root, "ChooseDragonElementDialog", 1100);
    UiKit::KeyText(root, card, "ChooseElementTitle", TextKey("egg/chooseElement"),
                   RectTransform::StretchWidth(0, 40, 140, 40, 40), UiKit::HEADING_SIZE);
    auto& grid = card.Add<engine::GridLayout>("ElementCells");
    grid.transform = RectTransform::Stretch(40, 200, 40, 240);
    grid.cellSize = {290, 300};
    grid.columns = 3;
    grid.centerRows = true;
    auto& chooser = root.AddComponent<ChooseDragonElement>();
    chooser.buttonFeedback = EggDialogs::CLICK;
    // The slots are invisible placeholders that ignore touches. They are added to the grid and to
    // the chooser's list in the same order, so index 3 in the list is the fourth cell.
    for (int i = 0; i < 6; ++i) {
        auto& slot = grid.Add<engine::Panel>("ElementSlot-" + std::to_string(i));
        slot.color = Color(1, 1, 1, 0);
        slot.raycastTarget = false;
        chooser.panelTemplates.push_back(&slot);
    }
    auto& close =
        UiKit::KeyButton(root, card, "ChooseElementOk", TextKey("ok"),
                         RectTransform::At({0.5f, 1}, {0, -120}, {440, 130}), UiKit::GREEN, UiKit::GREEN_DARK);
    chooser.closeButton = &close;
    auto self = chooser.Weak(&chooser);
    close.onClick = [self] {
        if (self) self->closeDialog();
    };
    // The factory runs after this function has returned. It is stored in the chooser, which sits
    // on this same root, so the pointer serves for as long as the chooser does.
    GameObject* rootPtr = &root;
    // Fills one slot with a button holding an icon and a name, then creates the element's
    // component and links the two. The returned pointer gives the caller no ownership, as the
    // component belongs to the object created below.
    chooser.dragonElementPrefab = [rootPtr](ChooseDragonElement&, Elements e, engine::Widget& slot) -> DragonElement* {
        const std::string name = "Element-" + std::string(ElementName(e));
        auto& button = slot.Add<engine::Button>(name);
        button.transform = RectTransform::Stretch(20, 10, 20, 10);
        button.cornerRadius = 48;
        // Each tile starts with the unchosen look. The style comes from DragonElement, which also
        // gets a pointer to the tile below.
        UiKit::MarkChoice(button, DragonElement::TILE_LOOK, false);
        button.shadowColor = Color(0.2f, 0.1f, 0.3f, 0.25f);
        auto& icon = button.Add<engine::Panel>(name + "-icon");
        // Pivot in the middle: the chosen element grows about its centre and stays clear of the label.
        icon.transform = RectTransform::At({0.5f, 0.0f}, {0, 90}, {100, 100});
        icon.transform.pivot = {0.5f, 0.5f};
        icon.raycastTarget = false;
        // Without a sprite the icon stays blank and the tile still works. The second value is
        // width over height, so a 200 by 100 picture gives 2, and a height of 0 falls back to 1.
        if (auto sprite = engine::Assets::LoadSprite(ElementsHelper::GetFileName(e)))
            icon.Icon(sprite->texture, sprite->height > 0 ? float(sprite->width) / float(sprite->height) : 1.0f);
        auto& label = button.Add<engine::Label>(name + "-name", "", 40);
        label.transform = RectTransform::At({0.5f, 1.0f}, {0, -42}, {240, 56});
        label.style.color = Color::FromRgb(UiKit::INK);
        label.raycastTarget = false;
        // The string from GetSoundFilePath also serves as the text key for the element's name, so
        // changing those paths affects the label too.
        UiKit::Localize(rootPtr->world(), *rootPtr, label, ElementsHelper::GetSoundFilePath(e));
        // The component sits on its own object under the dialog's root, while its widgets live in
        // the slot; the pointers set below join the two.
        GameObject& item = rootPtr->world().CreateObject(name, &rootPtr->transform());
        auto& element = item.AddComponent<DragonElement>();
        element.elementImage = &icon;
        element.tile = &button;
        auto weak = element.Weak(&element);
        button.onClick = [weak] {
            // DelayedTouch is asked first, so a tap it refuses never reaches the element.
            if (DelayedTouch::TryTouch() && weak) weak->OnItemTap();
        };
        return &element;
    };
}

// Has the same layout as the scales dialog, but with orange colours and its own closing component.
// The root's name is left as it is.
void HelpToCrackDialog(GameObject& root) {
    auto& card = DialogCard(root, "HelpToCrackDialog", 520);
    UiKit::KeyText(root, card, "HelpToCrackText", TextKey("egg/helpToCrack"), RectTransform::Stretch(60, 50, 60, 190),
                   UiKit::BODY_SIZE);
    auto& ok = UiKit::KeyButton(root, card, "HelpToCrackOk", TextKey("ok"),
                                RectTransform::At({0.5f, 1}, {0, -50}, {420, 130}), UiKit::ORANGE, UiKit::ORANGE_DARK);
    auto& button = root.AddComponent<CrackShellDialogButton>();
    button.buttonFeedback = EggDialogs::CLICK;
    auto self = button.Weak(&button);
    ok.onClick = [self] {
        if (self) self->closeDialog();
    };
}

// Shows the cracking progress and offers nothing to press. Both the layer and the card ignore
// touches, so neither gets in the way of taps meant for what is behind them.
void ShellCrushWidget(GameObject& root) {
    auto& layer = root.AddComponent<engine::UiElement>().Build<engine::Panel>("ShellCrushLayer");
    layer.transform = RectTransform::Stretch();
    layer.color = Color(0, 0, 0, 0);
    layer.raycastTarget = false;
    auto& card = UiKit::Card(layer, "ShellCrushCard", RectTransform::At({0.5f, 1.0f}, {0, -230}, {900, 210}));
    card.raycastTarget = false;
    UiKit::KeyText(root, card, "ShellCrushTitle", TextKey("egg/crackProgress"),
                   RectTransform::StretchWidth(0, 20, 70, 40, 40), 44);
    auto& bar = card.Add<engine::FillBar>("ShellCrushBar");
    bar.transform = RectTransform::At({0.5f, 1.0f}, {0, -60}, {800, 64});
    bar.fillColor = Color::FromRgb(UiKit::PROGRESS);
    bar.fillBottomColor = Color::FromRgb(UiKit::PROGRESS_DARK);
    // The first text comes from the same formatter that CrushProgress offers, so the label is not
    // blank before any progress is reported.
    auto& value = card.Add<engine::Label>("ShellCrushValue", CrushProgress::FormatPercentage(0.0f), 42);
    // Uses the bar's anchor, offset and height so that the percentage sits on the bar; move the
    // two together.
    value.transform = RectTransform::At({0.5f, 1.0f}, {0, -60}, {260, 64});
    value.shadowed = true;
    value.style.color = Color(1, 1, 1, 1);
    auto& progress = root.AddComponent<CrushProgress>();
    // The component only points at these widgets, which belong to the card, so it must not use
    // them once the layer is gone.
    progress.crushProgressBar = &bar;
    progress.crushProgressValue = &value;
}

// A plain text bubble with no component of its own, so whoever creates it also has to remove it.
void ShellCrushHint(GameObject& root) {
    root.SetName("ShellCrushHint");
    auto& layer = root.AddComponent<engine::UiElement>().Build<engine::Panel>("ShellCrushHint");
    layer.transform = RectTransform::Stretch();
    layer.color = Color(0, 0, 0, 0);
    layer.raycastTarget = false;
    auto& bubble = layer.Add<engine::Panel>("ShellCrushHintBubble");
    // Measured from the middle of the screen, with positive values going down, so the bubble sits
    // 380 below the centre.
    bubble.transform = RectTransform::At({0.5f, 0.5f}, {0, 380}, {300, 110});
    // A radius of 55 is half the bubble's height of 110, which gives it fully round ends.
    bubble.Card(Color::FromRgb(UiKit::WHITE), 55);
    bubble.raycastTarget = false;
    UiKit::KeyText(root, bubble, "ShellCrushHintText", TextKey("egg/tapTheEgg"), RectTransform::Stretch(), 54,
                   UiKit::ORANGE_DARK);
}

// Puts the title on a card near the top and both buttons straight on the transparent layer near
// the bottom, leaving the middle of the screen uncovered.
void PreviewDialog(GameObject& root) {
    auto& layer = root.AddComponent<engine::UiElement>().Build<engine::Panel>("PreviewDialog");
    layer.transform = RectTransform::Stretch();
    layer.color = Color(0, 0, 0, 0);
    layer.raycastTarget = false;
    auto& top = UiKit::Card(layer, "PreviewTitleCard", RectTransform::At({0.5f, 0.0f}, {0, 290}, {900, 200}));
    UiKit::KeyText(root, top, "PreviewTitle", TextKey("egg/hatched"), RectTransform::Stretch(30, 20, 30, 20), 66);
    auto& dialog = root.AddComponent<NewbornPreviewDialog>();
    dialog.restartSound = "hatchery/restart";
    // Taken before the buttons are made, because both handlers copy this one reference.
    auto self = dialog.Weak(&dialog);
    auto& accept =
        UiKit::KeyButton(root, layer, "PreviewAccept", TextKey("egg/accept"),
                         RectTransform::At({0.5f, 1.0f}, {0, -330}, {860, 150}), UiKit::GREEN, UiKit::GREEN_DARK);
    accept.onClick = [self] {
        if (self) self->handleAcceptButton();
    };
    // Sits below the accept button and is smaller: its offset from the bottom is 150 against 330.
    auto& reset =
        UiKit::KeyButton(root, layer, "PreviewReset", TextKey("egg/reset"),
                         RectTransform::At({0.5f, 1.0f}, {0, -150}, {520, 120}), UiKit::PURPLE, UiKit::PURPLE_DARK);
    reset.onClick = [self] {
        if (self) self->handleResetButton();
    };
}

void PausePanel(GameObject& root) {
    auto& layer = root.AddComponent<engine::UiElement>().Build<engine::Panel>(std::string(Names::EGG_PAUSE_PANEL));
    layer.transform = RectTransform::Stretch();
    // This is the one layer here that does not switch off its raycast target, so it keeps the
    // panel's default instead of letting touches through on purpose.
    layer.color = Color::FromRgb(UiKit::DIM).WithAlpha(UiKit::DIM_PAUSE_ALPHA);
    auto& card = UiKit::Card(layer, "EggPauseCard", RectTransform::At({0.5f, 0.5f}, {0, 0}, {820, 640}));
    UiKit::KeyText(root, card, "EggPauseTitle", TextKey("egg/pause"), RectTransform::StretchWidth(0, 40, 120, 30, 30),
                   UiKit::TITLE_SIZE);
    auto& panel = root.AddComponent<EggPausePanel>();
    panel.buttonFeedback = EggDialogs::CLICK;
    auto self = panel.Weak(&panel);
    // Resume and exit are placed from the card's top, 180 apart. With a height of 140 each, that
    // leaves a gap of 40 between them.
    auto& resume =
        UiKit::KeyButton(root, card, "EggPauseResume", TextKey("egg/resume"),
                         RectTransform::At({0.5f, 0.0f}, {0, 270}, {560, 140}), UiKit::GREEN, UiKit::GREEN_DARK);
    resume.onClick = [self] {
        if (self) self->HandleResumeButton();
    };
    auto& exit = UiKit::KeyButton(root, card, "EggPauseExit", TextKey("egg/exit"),
                                  RectTransform::At({0.5f, 0.0f}, {0, 450}, {560, 140}), UiKit::RED, UiKit::RED_DARK);
    exit.onClick = [self] {
        if (self) self->HandleExitButton();
    };
}

} // namespace

// Ties each template name to its builder; nothing is built until a template is created. The names
// are lookup keys, so a change here must be matched wherever the template is requested.
void EggDialogs::Register() {
    // The lambdas fix the extra flag, since a builder is called with the root object alone.
    engine::Templates::Register("hatchery/scalesDialog", [](GameObject& r) { ScalesDialog(r, false); });
    engine::Templates::Register("hatchery/partsDialog", [](GameObject& r) { ScalesDialog(r, true); });
    engine::Templates::Register("hatchery/potionsGrid", PotionsGrid);
    engine::Templates::Register("hatchery/chooseElementDialog", ElementDialog);
    engine::Templates::Register("hatchery/helpToCrackDialog", HelpToCrackDialog);
    engine::Templates::Register("hatchery/shellCrush", ShellCrushWidget);
    engine::Templates::Register("hatchery/shellCrushHint", ShellCrushHint);
    engine::Templates::Register("hatchery/previewDialog", PreviewDialog);
    engine::Templates::Register("hatchery/pausePanel", PausePanel);
}

} // namespace tolvane
