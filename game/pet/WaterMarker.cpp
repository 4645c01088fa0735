/*
 * Start builds the badge as an object of its own that follows the drinking spot, and keeps weak
 * references to both. Update then shows or hides the badge by the dragon's distance, and a press
 * hands the spot's position to the touch mover on this component's object. Without a drinking spot
 * nothing is built, and the other methods stop at their null tests.
 */
#include "game/pet/WaterMarker.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiElement.h"
#include "game/core/DelayedTouch.h"
#include "game/core/Names.h"
#include "game/core/SpotFollower.h"
#include "game/core/Tags.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/pet/DragonTouchMover.h"

#include <glm/geometric.hpp>

namespace tolvane {

using engine::RectTransform;

void WaterMarker::Start() {
    engine::GameObject* spot = world().Find(Names::DRINKING_SPOT);
    if (!spot) return;
    spot_ = spot->Weak();
    engine::GameObject& badge = world().CreateObject("WaterMarker");
    auto& button = UiKit::IconButton(badge.AddComponent<engine::UiElement>().Build<engine::Widget>(std::string(WIDGET)),
                                     "water-marker-button", "elements_water", UiKit::BLUE, UiKit::BLUE_DARK, 150);
    button.transform = RectTransform::At({0.5f, 0.5f}, {0, 0}, {150, 150});
    // The caption on its cream pill under the drop presses the same button.
    auto& pill = button.Add<engine::Panel>("water-marker-pill");
    pill.transform = RectTransform::At({0.5f, 1.0f}, {0, 62}, {200, 56});
    pill.Card(engine::Color::FromRgb(UiKit::CREAM).WithAlpha(0.95f), 28);
    pill.raycastTarget = true;
    auto& caption = UiKit::Text(pill, "water-marker-caption", "", 36);
    caption.transform = RectTransform::Stretch(8, 0, 8, 0);
    UiKit::Localize(world(), badge, caption, TextKey("care/drink"));
    auto* root = badge.GetComponent<engine::UiElement>()->Root();
    root->transform.sizeDelta = {200, 220};
    auto& follow = badge.AddComponent<SpotFollower>();
    follow.target = spot_;
    follow.lift = 160.0f;
    // The badge is a separate object, so its click holds a weak handle and does nothing once this
    // component is gone.
    auto self = Weak(this);
    button.onClick = [self] {
        if (self && DelayedTouch::TryTouch()) self->Press();
    };
    badge_ = badge.Weak();
}

void WaterMarker::Update() {
    engine::GameObject* badge = badge_.get();
    engine::GameObject* spot = spot_.get();
    engine::GameObject* dragon = world().FindWithTag(Tags::DRAGON);
    if (!badge || !spot || !dragon) return;
    const glm::vec3 d = dragon->transform().position() - spot->transform().position();
    // Height is left out: a dragon 6 units off in x and 8 in z is 10 away and the badge shows; at
    // exactly 9 it is hidden.
    badge->SetActive(glm::length(glm::vec2(d.x, d.z)) > NEAR_DISTANCE);
}

void WaterMarker::Press() {
    engine::GameObject* spot = spot_.get();
    auto* mover = GetComponent<DragonTouchMover>();
    if (spot && mover) mover->WalkTo(spot->transform().position());
}

void WaterMarker::OnDestroy() {
    // The badge was created in the world on its own, so it has to be destroyed explicitly.
    if (engine::GameObject* badge = badge_.get()) world().Destroy(badge);
}

} // namespace tolvane
