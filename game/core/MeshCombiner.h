#pragma once
#include "engine/core/Component.h"

namespace tolvane {

// Merges the models of its children (a fence, a row of rocks) into one model on
// itself, drawn in one go; the parts are switched off. The merged model is built
// in world coordinates, so the combiner resets its own placement to the origin.
class MeshCombiner : public engine::Component {
public:
    void Start() override;
};

} // namespace tolvane
