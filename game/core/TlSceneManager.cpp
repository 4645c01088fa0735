#include "game/core/TlSceneManager.h"

#include "engine/core/World.h"
#include "game/core/SceneChanger.h"
#include "game/core/Tags.h"

namespace tolvane {

std::string TlSceneManager::PREVIOUS_SCENE_NAME;

std::string_view TlSceneManager::GetSceneName(TlScenes scene) {
    const auto index = static_cast<int32_t>(scene);
    if (index < 0 || size_t(index) >= SCENE_NAMES.size()) return MAIN_MENU;
    return SCENE_NAMES[size_t(index)];
}

bool TlSceneManager::LoadByName(std::string_view name) {
    if (!IsAvailable(name)) return false;
    engine::World* world = engine::World::Current();
    return world && world->LoadScene(name);
}

bool TlSceneManager::Load(TlScenes scene) {
    if (!IsAvailable(scene)) return false;
    return LoadByName(GetSceneName(scene));
}

bool TlSceneManager::LoadScene(std::string_view sceneToLoad, std::string_view sceneToReturn) {
    if (!sceneToReturn.empty()) UpdatePreviousScene(sceneToReturn);
    return LoadByName(sceneToLoad);
}

bool TlSceneManager::PlayFadeOut(TlScenes scene) {
    engine::World* world = engine::World::Current();
    if (!world) return false;
    engine::GameObject* holder = world->FindWithTag(Tags::SCENE_CHANGER);
    SceneChanger* changer = holder ? holder->GetComponent<SceneChanger>() : nullptr;
    if (!changer) changer = world->FindObjectOfType<SceneChanger>();
    if (!changer) return false;
    changer->FadeToLevel(scene);
    return true;
}

} // namespace tolvane

#include "engine/audio/AudioSource.h"
#include "game/core/CoroutineUtil.h"

namespace tolvane {

namespace {
engine::Routine LoadAfter(TlScenes scene, float seconds) {
    co_await CoroutineUtil::WaitForRealSeconds(seconds);
    TlSceneManager::LoadScene(scene);
}
} // namespace

void TlSceneManager::LoadScene(engine::Component& component, TlScenes scene, engine::AudioSource* audio) {
    float seconds = 0.0f;
    if (audio) {
        audio->Play();
        if (auto clip = audio->Clip()) seconds = clip->LengthSeconds();
    }
    component.StartRoutine(LoadAfter(scene, seconds));
}

} // namespace tolvane
