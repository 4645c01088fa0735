#pragma once
#include "engine/ui/Label.h"
#include "game/economy/Resource.h"

namespace tolvane {

// "x N" of one resource, read from the wallet every frame so it follows every
// purchase and reward without being told.
class ResourceLabel : public engine::Label {
public:
    explicit ResourceLabel(Resource resource, float size = 44.0f);

    Resource resource;

    void Update(float dt) override;
};

} // namespace tolvane
