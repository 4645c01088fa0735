/*
 * Splits maxValue between the bar's local y scale and y position, so the two add up to maxValue.
 */
#include "game/care/ProgressCylinder.h"

#include "engine/core/Transform.h"

namespace tolvane {

void ProgressCylinder::SetValue(float progress) {
    if (!progressBar) return;
    if (progress <= 0.0f) progress = 1.0f;
    // With maxValue 2 and progress 25, a is 0.5, giving scale 1.5 and position 0.5.
    const float a = progress * maxValue / 100.0f;
    glm::vec3 scale = progressBar->localScale();
    glm::vec3 position = progressBar->localPosition();
    scale.y = maxValue - a;
    position.y = a;
    progressBar->SetLocalScale(scale);
    progressBar->SetLocalPosition(position);
}

} // namespace tolvane
