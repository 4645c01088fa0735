#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <glm/vec3.hpp>

#include <string>

namespace tolvane {

class DrinkerEntrance;

// The water's edge: its button sends the dragon to drink, which gives it a little hunger and
// energy. The button hides while the dragon walks and drinks, and comes back when the drink is
// over or when another command takes the dragon away first.
class Drinker : public engine::Component {
public:
    std::string drinkingClip = "care/drinking";
    DrinkerEntrance* entrance = nullptr;
    // Where the dragon drinks.
    glm::vec3 destinationPoint{0.0f};

    void Drink();
    // The walking condition: keep walking while at least 1 unit away (x and z only).
    bool IsInDistance(const glm::vec3& destination) const;
    void DrinkAction();
    void Update() override;
    bool walking() const { return walking_; }
    bool drinking() const { return drinking_; }

private:
    engine::Routine Drinking();
    engine::Routine Fill(bool hunger, int32_t steps);
    engine::GameObject* Dragon();
    void ShowButton();
    engine::WeakRef<engine::GameObject> dragonObj_;
    bool walking_ = false;
    bool drinking_ = false;
};

} // namespace tolvane
