#pragma once
#include "engine/ui/Label.h"
#include "game/economy/Resource.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tolvane {

// "x N" of one resource (or the amount as `format` writes it), read from the wallet every frame
// so it follows every purchase and reward without being told; written only when it changes.
class ResourceLabel : public engine::Label {
public:
    using Format = std::function<std::string(int32_t)>;
    explicit ResourceLabel(Resource resource, float size = 44.0f, Format format = {});

    Resource resource;

    void Update(float dt) override;

private:
    Format format_;
    int32_t shown_ = 0;
};

} // namespace tolvane
