#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Color.h"
#include "game/care/ColoringPotions.h"

#include <string>

namespace tolvane {

// A thrown colouring bottle: it falls onto the egg and shatters there in a splash of its
// colour. Only its first touch of the egg counts.
class DyePotion : public engine::Component {
public:
    static constexpr float GRAVITY = 14.0f;
    std::string breakPotionSound;
    // The splash effect template.
    std::string explosion;
    engine::Color fluidColor;
    ColoringPotions potionType = ColoringPotions::SCALES;
    bool isCollided = false;
    // The egg's shell object, whose colour slots the splash dyes.
    static constexpr const char* SHELL_OBJECT = "EggShell";

    void SetColor(const engine::Color& color) { fluidColor = color; }
    void Start() override;
    void Update() override;
    // The bottle touched `other`; anything but the egg is ignored.
    void OnContact(engine::GameObject& other);

private:
    engine::WeakRef<engine::GameObject> egg_;
    float eggTop_ = 0.0f;
    float speed_ = 0.0f;
    float spin_ = 0.0f;
};

} // namespace tolvane
