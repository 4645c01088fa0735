#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// The process-wide registry of scene builders by name, and the scene events.
// The game registers one builder per scene at start-up; World::LoadScene looks them up.
// A builder creates the scene's objects inside a batch, so every Awake of the scene
// runs after the whole scene exists.
class Scenes {
public:
    using Builder = std::function<void(World&)>;
    using Handler = std::function<void(const std::string& sceneName)>;

    // Registers (or replaces) the builder of a scene.
    static void Register(std::string name, Builder builder);
    static bool Has(std::string_view name);
    static const Builder* Find(std::string_view name);
    static std::vector<std::string> Names();
    // The scene a run opens with when none is asked for (empty: none).
    static void SetStartScene(std::string name);
    static const std::string& StartScene();

    // Called after a scene's objects are destroyed, before any Awake of the next
    // scene (and when the last scene is unloaded at quit). Handlers live for the run
    // and must not rely on any scene object still existing. Returns an id for RemoveHandler.
    static int AddUnloadedHandler(Handler handler);
    // Called once a scene's objects have all awoken.
    static int AddLoadedHandler(Handler handler);
    static void RemoveHandler(int id);

    // Forgets every builder and handler (tests).
    static void Clear();

private:
    friend class World;
    static void NotifyUnloaded(const std::string& name);
    static void NotifyLoaded(const std::string& name);
};

} // namespace engine
