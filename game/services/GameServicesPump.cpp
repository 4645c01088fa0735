/*
 * Keeps one object across scene loads that starts the sign-in and then pumps the services client
 * each frame, which is what lets pending completions arrive.
 */
#include "game/services/GameServicesPump.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/services/PlayGamesScript.h"

namespace tolvane {

void GameServicesPump::EnsureInWorld() {
    engine::World* world = engine::World::Current();
    // An inactive keeper counts as present too, so it is not doubled.
    if (!world || world->Find(OBJECT_NAME, /*includeInactive*/ true)) return;
    engine::GameObject& keeper = world->CreateObject(OBJECT_NAME);
    world->DontDestroyOnLoad(keeper);
    keeper.AddComponent<GameServicesPump>();
}

void GameServicesPump::Start() {
    PlayGamesScript::Init();
    PlayGamesScript::SignIn();
}

void GameServicesPump::Update() { PlayGamesScript::Pump(); }

} // namespace tolvane
