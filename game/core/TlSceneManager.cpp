/*
 * Decides whether a scene may be entered, loads it and keeps the way back. Load(), the LoadScene()
 * forms and the delayed routine all end in LoadByName(), which checks the scene, asks the current
 * World to load it and calls Remember() only on success. PlayFadeOut() makes the same entry check
 * but hands the change to a SceneChanger. The way back and the notice live in one shared
 * Navigation object, apart from PREVIOUS_SCENE_NAME.
 */
#include "game/core/TlSceneManager.h"

#include "engine/core/World.h"
#include "game/core/SceneChanger.h"
#include "game/core/Tags.h"

#include <algorithm>

namespace tolvane {

std::string TlSceneManager::PREVIOUS_SCENE_NAME;

namespace {
constexpr size_t kMaxWayBack = 16;

// A stand-in's builder, told apart from a real scene's by its type.
struct PlaceholderBuilder {
    // May be empty: the check in the call operator then leaves the world as it is, where calling
    // an empty std::function would throw.
    engine::Scenes::Builder inner;
    void operator()(engine::World& world) const {
        if (inner) inner(world);
    }
};

struct Navigation {
    std::vector<std::string> wayBack;
    std::function<void(engine::World&)> comingSoon;
};
// Built on first use, so callers don't depend on the initialization order of globals.
Navigation& Nav() {
    static Navigation nav;
    return nav;
}
} // namespace

void TlSceneManager::RegisterScene(TlScenes scene, engine::Scenes::Builder builder) {
    engine::Scenes::Register(std::string(GetSceneName(scene)), std::move(builder));
}

void TlSceneManager::RegisterPlaceholder(std::string_view sceneName, engine::Scenes::Builder builder) {
    if (engine::Scenes::Has(sceneName)) return;
    engine::Scenes::Register(std::string(sceneName), PlaceholderBuilder{std::move(builder)});
}

bool TlSceneManager::IsBuilt(std::string_view sceneName) {
    const engine::Scenes::Builder* builder = IsAvailable(sceneName) ? engine::Scenes::Find(sceneName) : nullptr;
    return builder && *builder && !builder->target<PlaceholderBuilder>();
}

void TlSceneManager::SetComingSoonNotice(std::function<void(engine::World&)> notice) {
    Nav().comingSoon = std::move(notice);
}

bool TlSceneManager::CanEnter(TlScenes scene) {
    if (IsBuilt(scene)) return true;
    engine::World* world = engine::World::Current();
    // FIRE_SHOOTER is refused without a notice, because IsAvailable() is false for it.
    if (IsAvailable(scene) && world && Nav().comingSoon) Nav().comingSoon(*world);
    return false;
}

std::optional<TlScenes> TlSceneManager::SceneOf(std::string_view sceneName) {
    for (size_t i = 0; i < SCENE_NAMES.size(); ++i)
        if (SCENE_NAMES[i] == sceneName) return static_cast<TlScenes>(i);
    return std::nullopt;
}

std::string_view TlSceneManager::CameFrom() { return Nav().wayBack.empty() ? MAIN_MENU : Nav().wayBack.back(); }

// Removes nothing from the way back itself; Remember() does that once the scene has loaded. A
// remembered name outside SCENE_NAMES leads to the main menu. When PlayFadeOut() finds no changer,
// the scene loads directly.
bool TlSceneManager::GoBack() {
    const std::optional<TlScenes> target = SceneOf(CameFrom());
    const TlScenes scene = target.value_or(TlScenes::MAIN_MENU);
    return PlayFadeOut(scene) || Load(scene);
}

void TlSceneManager::ResetHistory() { Nav().wayBack.clear(); }

void TlSceneManager::Remember(const std::string& from, std::string_view to) {
    std::vector<std::string>& way = Nav().wayBack;
    if (to == MAIN_MENU) {
        way.clear();
        return;
    }
    // Returning to a scene cuts it and all after it: with MainMenu, GamesBook on the way, loading
    // GamesBook leaves MainMenu, which CameFrom() then gives.
    if (auto at = std::find(way.begin(), way.end(), to); at != way.end()) {
        way.erase(at, way.end());
        return;
    }
    // A stand-in is no place to go back to.
    if (from.empty() || from == to || !IsBuilt(from)) return;
    way.push_back(from);
    // The 17th entry pushes out the oldest, so the latest 16 steps stay.
    if (way.size() > kMaxWayBack) way.erase(way.begin());
}

std::string_view TlSceneManager::GetSceneName(TlScenes scene) {
    const auto index = static_cast<int32_t>(scene);
    if (index < 0 || size_t(index) >= SCENE_NAMES.size()) return MAIN_MENU;
    return SCENE_NAMES[size_t(index)];
}

bool TlSceneManager::LoadByName(std::string_view name) {
    if (!IsAvailable(name)) return false;
    engine::World* world = engine::World::Current();
    if (!world) return false;
    // Names outside SCENE_NAMES skip CanEnter() and are left to the engine to accept or refuse.
    if (const std::optional<TlScenes> scene = SceneOf(name); scene && !CanEnter(*scene)) return false;
    // Copied before the load, while the world still names the scene being left.
    const std::string from = world->sceneName();
    if (!world->LoadScene(name)) return false;
    Remember(from, name);
    return true;
}

bool TlSceneManager::Load(TlScenes scene) { return LoadByName(GetSceneName(scene)); }

bool TlSceneManager::LoadScene(std::string_view sceneToLoad, std::string_view sceneToReturn) {
    // Set before the load is tried, so it keeps the new value even when the load is refused.
    if (!sceneToReturn.empty()) UpdatePreviousScene(sceneToReturn);
    return LoadByName(sceneToLoad);
}

// True means the request was dealt with, not that a fade began; GoBack() relies on this to avoid a
// second attempt, and a second notice, through Load().
bool TlSceneManager::PlayFadeOut(TlScenes scene) {
    engine::World* world = engine::World::Current();
    if (!world) return false;
    // Not built yet: the notice shows, and no fade covers the scene the player stays in.
    if (!CanEnter(scene)) return true;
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
// Takes plain values, which the coroutine keeps across the wait, so it needs neither the audio
// source nor its clip later.
engine::Routine LoadAfter(TlScenes scene, float seconds) {
    co_await CoroutineUtil::WaitForRealSeconds(seconds);
    TlSceneManager::LoadScene(scene);
}
} // namespace

void TlSceneManager::LoadScene(engine::Component& component, TlScenes scene, engine::AudioSource* audio) {
    float seconds = 0.0f;
    if (audio) {
        audio->Play();
        // A source without a clip leaves the wait at 0 seconds.
        if (auto clip = audio->Clip()) seconds = clip->LengthSeconds();
    }
    component.StartRoutine(LoadAfter(scene, seconds));
}

} // namespace tolvane
