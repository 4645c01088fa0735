/*
 * Turns finger movement into ladle movement and stirring. Each drag moves the ladle by the
 * distance since the previous drag, then two time gates decide whether the feeder is told and
 * whether a splash is heard. Init must supply the ladle and the pot's bounds first.
 */
#include "game/care/LadleLayer.h"

#include "engine/core/GameObject.h"
#include "game/care/CareSound.h"
#include "game/care/FeederUI.h"
#include "game/core/RunClock.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace tolvane {

void LadleLayer::Init(engine::GameObject* ladle, glm::vec3 cauldronCentre, glm::vec3 cauldronExtents) {
    ladle_ = ladle ? ladle->Weak() : engine::WeakRef<engine::GameObject>{};
    centre_ = cauldronCentre;
    extents_ = cauldronExtents;
}

void LadleLayer::BeginDrag(glm::vec2 position) {
    isDragging = true;
    initialCursorPosition_ = position;
}

void LadleLayer::EndDrag() { isDragging = false; }

void LadleLayer::Drag(glm::vec2 position) {
    if (!isDragging) return;
    const float dx = (position.x - initialCursorPosition_.x) / PIXELS_PER_UNIT;
    const float dz = (position.y - initialCursorPosition_.y) / PIXELS_PER_UNIT;
    // Moving the reference point makes the next drag relative to this one rather than to where the
    // finger went down.
    initialCursorPosition_ = position;
    // The ladle is held weakly, so a drag after its destruction skips the movement but can still
    // stir.
    if (engine::GameObject* ladle = ladle_.get()) {
        glm::vec3 p = ladle->transform().position() + glm::vec3(dx, 0.0f, dz);
        // Inside the middle half of the pot.
        p.x = std::clamp(p.x, centre_.x - 0.5f * extents_.x, centre_.x + 0.5f * extents_.x);
        p.z = std::clamp(p.z, centre_.z - 0.5f * extents_.z, centre_.z + 0.5f * extents_.z);
        ladle->transform().SetPosition(p);
    }
    const int64_t now = RunClock::NowMs();
    if (now - lastSpinTimestamp_ < SPIN_DELAY_MS) return;
    lastSpinTimestamp_ = now;
    // A drag of 300 pixels to the right gives dx = 2 and sends 0.2.
    if (feederUI) feederUI->UpdateLadleSpinning(std::sqrt(dx * dx + dz * dz) / 10.0f);
    if (now - lastClipTimestamp_ >= CLIP_DELAY_MS && !stirrings.empty()) {
        lastClipTimestamp_ = now;
        static std::mt19937 rng{std::random_device{}()};
        CareSound::Play(stirrings[std::uniform_int_distribution<size_t>(0, stirrings.size() - 1)(rng)], 1.0f);
    }
}

} // namespace tolvane
