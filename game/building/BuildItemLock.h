#pragma once
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Component.h"
#include "game/building/ItemsToBuildManager.h"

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
    static constexpr std::string_view ITEM_LEVEL_PREFIX = ItemsToBuildManager::ITEM_LEVEL_PREFIX;

    engine::SoundPlayer* feedbackSource = nullptr;
    std::string feedbackSound;

    void Start() override;
    void OnEnable() override { Invalidate(); }
    void Update() override;

    void SetSlot(std::string slot) {
        slot_ = std::move(slot);
        Invalidate();
    }
    void SetBuildableItemId(BuildableItemIds slot) { SetSlot(std::string(BuildableItemIdName(slot))); }
    const std::string& Slot() const { return slot_; }
    // Locked while the slot's structure has not reached level 1.
    bool IsLocked() const { return SlotLevel(slot_) <= 0; }
    // The lock's object is active exactly while it is locked.
    void Invalidate();
    // A press on the lock: the feedback sound and the message for three seconds.
    void HandleOnClick();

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
