/*
 * Polls the object's height on a repeating timer while enabled and moves it to the return point
 * once it is outside the limits.
 */
#include "game/pet/VerticalSafeBoundaries.h"

#include "engine/core/World.h"

namespace tolvane {

void VerticalSafeBoundaries::OnEnable() {
    InvokeRepeating(
        "Check", [this] { Check(); }, CHECK_DELAY, CHECK_DELAY);
}

void VerticalSafeBoundaries::OnDisable() { CancelInvoke("Check"); }

void VerticalSafeBoundaries::Check() {
    engine::GameObject* back = returnTransform.get();
    if (!back) {
        // The scene's return point, when none was given.
        back = world().Find(RETURN_POINT);
        if (back) returnTransform = back->Weak();
    }
    if (!back) return;
    const float y = transform().position().y;
    // The negated test also catches a NaN height, and the limits themselves count as outside.
    if (!(y > minHeigth && y < maxHeigth)) transform().SetPosition(back->transform().position());
}

} // namespace tolvane
