#pragma once
#include "engine/core/Component.h"

#include <string>

namespace engine {
class Button;
class InputField;
}

namespace tolvane {

// Names the newly hatched dragon: creates its record, the starting resources and the last-run
// anchor, then opens the home scene.
class DragonNamePanel : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "ui/dragonNamePanel";
    static constexpr const char* OBJECT_NAME = "DragonNamePanel";

    engine::InputField* input = nullptr;
    engine::Button* okButton = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // The OK button is usable exactly while the name holds more than white space.
    void Init();
    void HandleOkButton();
    void SetDefaultDragonValues();
    static void SetInitialResources();
    // The name as stored: the typed text without surrounding white space, at most 16 characters.
    static std::string CleanName(const std::string& typed);

private:
    void Build();
    bool done_ = false;
};

} // namespace tolvane
