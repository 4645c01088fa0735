#include "game/scenes/PlaceholderScenes.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiElement.h"
#include "game/core/BackKeyReturn.h"
#include "game/core/BackgroundMusic.h"
#include "game/core/DelayedTouch.h"
#include "game/core/SceneChanger.h"
#include "game/core/TlSceneManager.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"

#include <string>

namespace tolvane {

namespace {
// The "coming soon" card with a way back, for a scene opened by name before it is built.
void ComingSoonCard(engine::World& world, engine::GameObject& root) {
    auto& screen = root.AddComponent<engine::UiElement>().Build<engine::Panel>("placeholder-screen");
    screen.transform = engine::RectTransform::Stretch();
    screen.color = engine::Color::FromRgb(0xF6E7C8);
    screen.bottomColor = engine::Color::FromRgb(0xE2C592);
    screen.gradient = true;
    engine::Panel& card = UiKit::Card(screen, "placeholder-card", {900, 720});
    engine::Label& title = UiKit::Text(card, "placeholder-title", "", 68);
    title.transform = engine::RectTransform::At({0.5f, 0}, {0, 70}, {780, 100});
    title.transform.pivot = {0.5f, 0};
    UiKit::Localize(world, root, title, TextKey("comingSoon"));
    engine::Label& text = UiKit::Text(card, "placeholder-text", "", 46);
    text.transform = engine::RectTransform::At({0.5f, 0}, {0, 190}, {780, 300});
    text.transform.pivot = {0.5f, 0};
    UiKit::Localize(world, root, text, TextKey("comingSoonMessage"));
    engine::Button& back = UiKit::TextButton(card, "ButtonBack", "", UiKit::PURPLE, UiKit::PURPLE_DARK, {480, 130});
    back.transform = engine::RectTransform::At({0.5f, 1}, {0, -60}, {480, 130});
    back.transform.pivot = {0.5f, 1};
    UiKit::Localize(world, root, back.GetLabel(), TextKey("back"));
    back.onClick = [] {
        if (DelayedTouch::TryTouch()) TlSceneManager::GoBack();
    };
}
} // namespace

void PlaceholderScenes::Register() {
    for (std::string_view name : TlSceneManager::SCENE_NAMES) {
        // The fire-shooter game is not part of this game: its name loads nothing.
        if (!TlSceneManager::IsAvailable(name)) continue;
        std::string scene(name);
        TlSceneManager::RegisterPlaceholder(name, [scene](engine::World& world) {
            engine::GameObject& root = world.CreateObject(scene);
            ComingSoonCard(world, root);
            // Every scene fades in and out through its scene changer, and answers the back key.
            SceneChanger::AddTo(world);
            BackKeyReturn::AddTo(world);
            BackgroundMusic::AddTo(world, scene);
        });
    }
}

} // namespace tolvane
