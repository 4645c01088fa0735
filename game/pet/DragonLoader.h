#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <string>

namespace tolvane {

// Placed where the dragon should appear: makes the model of the dragon's stage (and counts the
// stage's first appearance).
class DragonLoader : public engine::Component {
public:
    std::string babyDragon;
    std::string teenDragon;
    std::string adultDragon;

    // The made model, or nullptr.
    engine::GameObject* dragon() const { return dragon_.get(); }

    engine::GameObject* LoadDragon();
    void Start() override;

protected:
    engine::WeakRef<engine::GameObject> dragon_;
};

} // namespace tolvane
