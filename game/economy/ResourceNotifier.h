#pragma once
#include "game/economy/Resource.h"

#include <cstdint>

namespace tolvane {

// The scene's resource service as the granter sees it: shows the "x N" pop-up of a grant.
class ResourceNotifier {
public:
    virtual ~ResourceNotifier() = default;
    virtual void PushNotification(Resource resource, int32_t quantity) = 0;
};

} // namespace tolvane
