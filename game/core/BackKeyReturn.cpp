#include "game/core/BackKeyReturn.h"

#include "engine/core/World.h"
#include "engine/input/BackKey.h"
#include "game/core/TlSceneManager.h"
#include "game/core/TopPanelCloser.h"

namespace tolvane {

void BackKeyReturn::Start() {
    // A release meant for the scene before this one does not count here.
    engine::BackKey::Clear();
}

void BackKeyReturn::Update() {
    if (!engine::BackKey::ConsumeRelease()) return;
    // A scene's own back action minds its own panels; otherwise what lies open on top closes first.
    if (onBack)
        onBack();
    else if (!TopPanelCloser::CloseTopmost(world()))
        TlSceneManager::GoBack();
}

BackKeyReturn& BackKeyReturn::AddTo(engine::World& world, AdditionalAction onBack) {
    auto& back = world.CreateObject("BackKey").AddComponent<BackKeyReturn>();
    back.onBack = std::move(onBack);
    return back;
}

} // namespace tolvane
