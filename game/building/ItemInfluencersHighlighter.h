#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <vector>

namespace tolvane {

// Bound to a control: makes the scene objects that influence a structure flash ("Highlight").
class ItemInfluencersHighlighter : public engine::Component {
public:
    std::vector<engine::WeakRef<engine::GameObject>> itemInfluencers;
    void HighlightInfluencers();
};

} // namespace tolvane
