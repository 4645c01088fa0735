/*
 * Connects the backpack panel to its data. When the component starts it picks a resource list, has
 * BackpackContents turn it into entries, and builds the view from them. Start reads resources and
 * withResources once, so a caller showing a haul must set both before it runs.
 */
#include "game/economy/Backpack.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiElement.h"
#include "game/core/Tags.h"
#include "game/core/Utils.h"
#include "game/economy/BackpackContents.h"
#include "game/economy/BackpackView.h"
#include "game/economy/ResourceCatalogue.h"
#include "game/economy/ResourceService.h"

namespace tolvane {

Backpack* Backpack::Open(engine::World& world) {
    engine::GameObject* panel = world.Instantiate(TEMPLATE);
    return panel ? panel->GetComponent<Backpack>() : nullptr;
}

void Backpack::Start() {
    // The scene's resource service decides the order and icons; the shipped list stands in without one.
    const std::vector<ResourceConfig>* configs = &ResourceCatalogue::Default();
    // The pointer avoids copying the list; it is used only inside Start, while its owner is still
    // there.
    if (engine::GameObject* holder = world().FindWithTag(Tags::RESOURCE_SERVICE))
        if (auto* service = holder->GetComponentInChildren<ResourceService>()) configs = &service->GetResourceConfigs();
    auto* element = GetComponent<engine::UiElement>();
    // With no UiElement nothing is built, and view() stays null.
    if (!element) return;
    view_ = &element->Build<BackpackView>(BackpackContents::Build(*configs, resources, withResources),
                                          [this] { ClosePanel(); });
}

void Backpack::ClosePanel() { world().Destroy(gameObject()); }

void Backpack::HandleAdReward() { Utils::Log(gameObject().name() + " is missing HandleAdReward implementation"); }

} // namespace tolvane
