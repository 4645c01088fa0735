#pragma once
#include "engine/core/Component.h"
#include "game/economy/ResourceConfig.h"
#include "game/economy/ResourceNotifier.h"

#include <string>
#include <vector>

namespace tolvane {

// The scene's resource service (on the object tagged "ResourceService"): the list
// of resources with their icons, and the grant pop-ups.
class ResourceService : public engine::Component, public ResourceNotifier {
public:
    // Template of the pop-up; it must carry a ResourceNotification.
    std::string resourceNotification = "ui/resourceNotification";
    std::vector<ResourceConfig> resourceConfigs;

    ResourceService();

    const std::vector<ResourceConfig>& GetResourceConfigs() const { return resourceConfigs; }
    // The resource's entry; an empty one (no icon) when the list has none.
    ResourceConfig GetResourceConfig(Resource resource) const;
    // Adds to the wallet and shows the pop-up.
    void AddResource(Resource resource, int32_t quantity);
    void PushNotification(Resource resource, int32_t quantity) override;
};

} // namespace tolvane
