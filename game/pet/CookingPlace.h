#pragma once

namespace tolvane {

// What the home HUD asks of the cooking place (the object tagged "Feeder"). The feeder
// itself belongs to care, above the HUD, and implements this.
class CookingPlace {
public:
    virtual ~CookingPlace() = default;
    virtual void StartFeeding() = 0;
    virtual void StopFeeding() = 0;
};

} // namespace tolvane
