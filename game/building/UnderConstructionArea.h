#pragma once
#include "engine/core/Component.h"

#include <string>

namespace tolvane {

// A part of the home not open yet: the dragon walking in shows its notice.
class UnderConstructionArea : public engine::Component {
public:
    std::string underConstructionPanel;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnObjectEnter(engine::GameObject& other);
};

} // namespace tolvane
