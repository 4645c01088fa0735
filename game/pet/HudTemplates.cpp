/*
 * Registers the templates from which the home panels are made. Each panel template adds an
 * interface element and then its panel components to the new root; the rain template adds just a
 * particle system. Register has to run before a panel's opener asks the world to instantiate its
 * template.
 */
#include "game/pet/HudTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiElement.h"
#include "game/pet/BlackMarket.h"
#include "game/pet/ConfirmActionPanel.h"
#include "game/pet/DragonNamePanel.h"
#include "game/pet/InfoPanel.h"
#include "game/pet/MessagePanel.h"
#include "game/pet/NotEnoughEnergyPanel.h"

namespace tolvane {

namespace {
// The element goes on first, then the components in the order of the template arguments;
// MessagePanel, for one, builds its widgets through that element in Start.
template <class... Components> void RegisterPanel(const char* name) {
    engine::Templates::Register(name, [](engine::GameObject& root) {
        root.AddComponent<engine::UiElement>();
        (root.AddComponent<Components>(), ...);
    });
}
} // namespace

void HudTemplates::Register() {
    RegisterPanel<MessagePanel>(MessagePanel::TEMPLATE);
    RegisterPanel<MessagePanel, ConfirmActionPanel>(ConfirmActionPanel::TEMPLATE);
    RegisterPanel<InfoPanel>(InfoPanel::TEMPLATE);
    RegisterPanel<BlackMarket>(BlackMarket::TEMPLATE);
    RegisterPanel<NotEnoughEnergyPanel>(NotEnoughEnergyPanel::TEMPLATE);
    RegisterPanel<DragonNamePanel>(DragonNamePanel::TEMPLATE);
    // The shower over the dragon while it is washed.
    engine::Templates::Register(RAIN, [](engine::GameObject& root) {
        root.AddComponent<engine::ParticleSystem>(engine::ParticlePresets::Rain(14.0f, 12.0f));
    });
}

} // namespace tolvane
