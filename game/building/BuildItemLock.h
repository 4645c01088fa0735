#pragma once
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Label;
class Widget;
} // namespace engine

namespace tolvane {

// Covers a control that needs a structure built first (the runner needs its
// entrance); a press shows "You have to build it first!" for three seconds.
class BuildItemLock : public engine::Component {
public:
    static constexpr float MESSAGE_SECONDS = 3.0f;
    // Per-slot level keys: this prefix followed by the slot's member name.
    static constexpr std::string_view ITEM_LEVEL_PREFIX = "Buildable-XXX-level-";

    engine::SoundPlayer* feedbackSource = nullptr;
    std::string feedbackSound;

    void Start() override;
    void OnEnable() override { Evaluate(); }
    void Update() override;

    void SetSlot(std::string slot) {
        slot_ = std::move(slot);
        Evaluate();
    }
    const std::string& Slot() const { return slot_; }
    // The lock's object is active exactly while the slot's level is 0 or less.
    void Evaluate();
    void OnPress();

    static int32_t SlotLevel(std::string_view slot);

    bool MessageVisible() const { return messageVisible_; }
    const std::string& MessageText() const { return messageText_; }

    // The lock as drawn over its control and its message (optional).
    engine::Widget* overlay = nullptr;
    engine::Label* message = nullptr;

private:
    void ShowMessage(bool visible);
    std::string slot_;
    std::string messageText_;
    bool messageVisible_ = false;
    float messageLeft_ = 0.0f;
};

} // namespace tolvane
