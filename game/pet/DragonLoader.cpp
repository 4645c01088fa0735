/*
 * Picks a template, an object name and a first-appearance stat from the stored stage, then
 * instantiates the template. Start calls LoadDragon and places the result under the loader; a
 * direct caller of LoadDragon gets the model without that placement.
 */
#include "game/pet/DragonLoader.h"

#include "engine/core/World.h"
#include "game/pet/DragonMemory.h"
#include "game/progression/StatsMemory.h"

#include <optional>

namespace tolvane {

engine::GameObject* DragonLoader::LoadDragon() {
    const DragonStadium stage = DragonMemory::getDragonStadium();
    const std::string* templateName = &babyDragon;
    const char* name = "BabyDragon";
    std::optional<Stat> first;
    switch (stage) {
    case DragonStadium::ADULT:
        templateName = &adultDragon;
        name = "AdultDragon";
        first = Stat::EVOLUTION_FIRST_ADULT;
        break;
    case DragonStadium::TEEN:
        templateName = &teenDragon;
        name = "TeenDragon";
        first = Stat::EVOLUTION_FIRST_TEENAGER;
        break;
    case DragonStadium::BABY: first = Stat::EVOLUTION_FIRST_BABY; break;
    default: break;
    }
    engine::GameObject* made = world().Instantiate(*templateName);
    if (!made) return nullptr;
    made->SetName(name);
    dragon_ = made->Weak();
    // Counted only once the model exists and while the stat is still zero, so later loads of the
    // same stage leave it alone.
    if (first && StatsMemory::GetStat(*first) <= 0) StatsMemory::IncrementStat(*first, 1);
    return made;
}

void DragonLoader::Start() {
    engine::GameObject* made = LoadDragon();
    if (!made) return;
    // Parented first, because the local position and rotation are relative to the parent: zero and
    // identity put the dragon exactly where the loader stands, facing the same way.
    made->transform().SetParent(&transform(), false);
    made->transform().SetLocalPosition(glm::vec3(0.0f));
    made->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
}

} // namespace tolvane
