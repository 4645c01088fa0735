/*
 * Holds the scene's resource list and spawns a pop-up for each grant. AddResource saves and then
 * shows, while PushNotification only shows, so a caller that has already stored the amount uses it
 * without adding twice.
 */
#include "game/economy/ResourceService.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/economy/ResourceCatalogue.h"
#include "game/economy/ResourceNotification.h"
#include "game/economy/ResourcesMemory.h"

namespace tolvane {

// A copy, so changing this service's list leaves the shared default alone.
ResourceService::ResourceService() : resourceConfigs(ResourceCatalogue::Default()) {}

ResourceConfig ResourceService::GetResourceConfig(Resource resource) const {
    return ResourceCatalogue::Find(resourceConfigs, resource);
}

void ResourceService::AddResource(Resource resource, int32_t quantity) {
    ResourcesMemory::AddResource(resource, quantity);
    PushNotification(resource, quantity);
}

void ResourceService::PushNotification(Resource resource, int32_t quantity) {
    engine::GameObject* popup = world().Instantiate(resourceNotification);
    // Without a pop-up the grant still stands, as the amount is saved separately.
    if (!popup) return;
    auto* notification = popup->GetComponentInChildren<ResourceNotification>();
    if (!notification) return;
    notification->quantity = quantity;
    notification->resource = resource;
    notification->resourceSprite = GetResourceConfig(resource).sprite;
    notification->Show();
}

} // namespace tolvane
