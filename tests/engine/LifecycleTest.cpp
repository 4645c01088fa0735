// Ordering contracts of the object model: the scenes and their controllers rely on every one.
#include "engine/core/Scenes.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/store/MemoryStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// One log shared by the probes, the frame hooks and the unloaded handler, so a test can compare
// the order of events across objects. Tests clear it midway to drop the entries of their own
// setup.
std::vector<std::string> g_log;

// Writes every callback it receives to the log as "<label>.<Callback>".
class Probe : public Component {
public:
    explicit Probe(std::string label) : label_(std::move(label)) {}
    // Each hook is optional and runs after its callback has been logged, so whatever the hook logs
    // stands behind the probe's own entry.
    std::function<void(Probe&)> onAwake, onStart, onUpdate, onDestroy;
    void Awake() override {
        Note("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        if (onStart) onStart(*this);
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy) onDestroy(*this);
    }
    void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }

private:
    void Note(const char* what) { g_log.push_back(label_ + "." + what); }
    std::string label_;
};

// Checks the Probe's view of another object in Awake.
class Peer : public Component {
public:
    bool sawOther = false;
    void Awake() override { sawOther = world().Find("other") != nullptr; }
};

// Scenes, Templates, Time and the prefs pointer are static state that outlives a test, hence the
// resets before and after each one. The world is declared after the store, so it is destroyed
// first.
class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        Time::Reset();
        Time::setFixedDeltaTime(0.02f);
        Scenes::Clear();
        Templates::Clear();
        SetPrefs(&store);
    }
    void TearDown() override {
        // The store is a member of this fixture and dies right after TearDown, so the global
        // pointer has to let go of it here.
        SetPrefs(nullptr);
        Scenes::Clear();
        Templates::Clear();
    }
    // Log entries that start with the prefix, in order.
    static std::vector<std::string> Only(const std::string& prefix) {
        // rfind with position 0 can match only at the very start, which makes it a prefix test:
        // "a." keeps "a.Awake" but not "b.Awake".
        std::vector<std::string> out;
        for (auto& e : g_log)
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }
    // Gives the first match, or -1 when the entry was never logged.
    static int IndexOf(const std::string& entry) {
        for (std::size_t i = 0; i < g_log.size(); ++i)
            if (g_log[i] == entry) return int(i);
        return -1;
    }
    MemoryStore store;
    World world;
};

using Log = std::vector<std::string>;

TEST_F(LifecycleTest, AwakesOfABatchRunBeforeAnyStartAndSeeEachOther) {
    Scenes::Register("S", [](World& w) {
        w.CreateObject("a").AddComponent<Probe>("a");
        // The peer sits between the two probes on purpose: "other" does not exist yet when the
        // peer is added. Its Awake can find it only if Awakes are held back until the whole
        // builder has returned.
        auto& peer = w.CreateObject("peer").AddComponent<Peer>();
        (void)peer;
        w.CreateObject("other").AddComponent<Probe>("b");
    });
    ASSERT_TRUE(world.LoadSceneNow("S"));
    EXPECT_TRUE(world.Find("peer")->GetComponent<Peer>()->sawOther);
    // Two passes over the batch: every Awake, then every OnEnable. Awake and OnEnable of one
    // object are therefore not adjacent, and Start has not run because no frame has.
    EXPECT_EQ(g_log, (Log{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));
    // 1/60 is about 0.0167 s, less than the fixed step of 0.02 s set in SetUp, so the expected log
    // holds no FixedUpdate.
    world.Frame(1.0 / 60);
    EXPECT_EQ(Only("a."), (Log{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));

    // A template instantiation is a batch as well.
    Templates::Register("panels/Shop", [](GameObject& root) {
        root.AddComponent<Probe>("root");
        GameObject& child = root.world().CreateObject("Button", &root.transform());
        child.AddComponent<Probe>("child");
    });
    g_log.clear();
    GameObject* shop = world.Instantiate("panels/Shop");
    ASSERT_NE(shop, nullptr);
    // The clone is named after the last part of the template path, "panels/Shop" giving "Shop",
    // with "(Clone)" added.
    EXPECT_EQ(shop->name(), "Shop(Clone)");
    EXPECT_EQ(g_log, (Log{"root.Awake", "child.Awake", "root.OnEnable", "child.OnEnable"}));
    EXPECT_EQ(world.Instantiate("panels/Missing"), nullptr);
}

TEST_F(LifecycleTest, FrameOrderRunsFixedStepsUpdateRoutinesLateUpdateThenEndOfFrame) {
    auto& p = world.CreateObject("p").AddComponent<Probe>("p");
    std::vector<std::string> phases;
    world.AddFrameHook(FramePhase::Input, [&] { g_log.push_back("hook.Input"); });
    world.AddFrameHook(FramePhase::AfterFixedStep, [&] { g_log.push_back("hook.Physics"); });
    // Destroying the object this late still takes effect in the same frame: OnDisable and
    // OnDestroy come after this hook and before Render. The frame count limits it to the second
    // frame, the one whose log is compared.
    world.AddFrameHook(FramePhase::AfterLateUpdate, [&] {
        g_log.push_back("hook.AfterLate");
        if (Time::frameCount() == 2) world.Destroy(p.gameObject());
    });
    world.AddFrameHook(FramePhase::Render, [&] { g_log.push_back("hook.Render"); });
    p.onStart = [](Probe& self) {
        // Start runs in the first frame, which lasts only 0.001 s, so a delay of 0.01 s is not
        // over until the second frame of 0.045 s.
        self.Invoke([] { g_log.push_back("invoke"); }, 0.01f);
        // The lambda object is gone once this statement ends, while the coroutine is still
        // suspended. It must therefore capture nothing, since captures live in the lambda and not
        // in the coroutine frame; g_log is a global and stays reachable.
        self.StartRoutine([]() -> Routine {
            co_await NextFrame();
            g_log.push_back("routine");
        }());
    };
    // This short frame gets Start out of the way. Together with the next one it makes 0.046 s,
    // enough for two fixed steps of 0.02 s but not for a third.
    world.Frame(0.001);
    g_log.clear();
    world.Frame(0.045); // two fixed steps of 0.02
    EXPECT_EQ(g_log,
              (Log{"hook.Input", "p.FixedUpdate", "hook.Physics", "p.FixedUpdate", "hook.Physics", "p.Update", "invoke",
                   "routine", "p.LateUpdate", "hook.AfterLate", "p.OnDisable", "p.OnDestroy", "hook.Render"}));
}

TEST_F(LifecycleTest, StartWaitsUntilTheObjectIsFirstActiveAndRunsOnce) {
    // With a step of 100 s no fixed step falls due in these short frames, which keeps FixedUpdate
    // out of the expected logs.
    Time::setFixedDeltaTime(100.0f);
    GameObject& o = world.CreateObject("o");
    // The object has to be inactive before the probe is added, or Awake would not be held back.
    o.SetActive(false);
    o.AddComponent<Probe>("o");
    world.Frame(0.01);
    EXPECT_TRUE(g_log.empty()); // not even Awake while inactive
    o.SetActive(true);
    EXPECT_EQ(g_log, (Log{"o.Awake", "o.OnEnable"}));
    world.Frame(0.01);
    // Switching off and on between frames repeats OnDisable and OnEnable, but not Awake or Start:
    // both belong to the first activation only.
    o.SetActive(false);
    o.SetActive(true);
    world.Frame(0.01);
    EXPECT_EQ(g_log, (Log{"o.Awake", "o.OnEnable", "o.Start", "o.Update", "o.LateUpdate", "o.OnDisable", "o.OnEnable",
                          "o.Update", "o.LateUpdate"}));

    // A component disabled before its first frame starts when it is enabled again.
    g_log.clear();
    auto& late = world.CreateObject("late").AddComponent<Probe>("late");
    // The component was enabled when added, so Awake and OnEnable are already logged. Start is
    // tied to the first frame in which the component is enabled, and this frame passes it by.
    late.SetEnabled(false);
    world.Frame(0.01);
    EXPECT_EQ(Only("late."), (Log{"late.Awake", "late.OnEnable", "late.OnDisable"}));
    late.SetEnabled(true);
    world.Frame(0.01);
    EXPECT_EQ(Only("late."), (Log{"late.Awake", "late.OnEnable", "late.OnDisable", "late.OnEnable", "late.Start",
                                  "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyedObjectsVanishFromFindsAtOnceAndDieAtTheEndOfTheFrame) {
    GameObject& panel = world.CreateObject("Panel");
    panel.SetTag("UI");
    GameObject& child = world.CreateObject("Label", &panel.transform());
    child.AddComponent<Probe>("label");
    // Taken before the destruction to show that a weak reference turns false as soon as Destroy is
    // called, not when the object is finally removed.
    auto ref = panel.Weak();
    world.Frame(0.01);
    g_log.clear();

    // Destroying the parent takes the child with it: "Label" can no longer be found either,
    // although only the panel was named.
    world.Destroy(panel);
    EXPECT_EQ(world.Find("Panel"), nullptr);
    EXPECT_EQ(world.Find("Label"), nullptr);
    EXPECT_EQ(world.FindWithTag("UI"), nullptr);
    // The panel reference may still be used here because the object itself lives until the end of
    // the frame; lookups through it already treat the subtree as gone.
    EXPECT_EQ(panel.GetComponentInChildren<Probe>(), nullptr);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(g_log.empty()); // callbacks come at the end of the frame
    // A new panel of the same name can be made in the same frame.
    world.CreateObject("Panel");
    EXPECT_NE(world.Find("Panel"), nullptr);
    world.Frame(0.01);
    EXPECT_EQ(g_log, (Log{"label.OnDisable", "label.OnDestroy"})); // and no Update once destroyed
    // Panel and Label are gone and only the second "Panel" is left, so the late removal went by
    // object and not by name.
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(LifecycleTest, SceneChangeUnloadsTheOldSceneBeforeTheUnloadedEventAndTheNewAwakes) {
    Scenes::Register("A", [](World& w) { w.CreateObject("fromA").AddComponent<Probe>("a"); });
    Scenes::Register("B", [](World& w) { w.CreateObject("fromB").AddComponent<Probe>("b"); });
    Scenes::AddUnloadedHandler([](const std::string& name) { g_log.push_back("unloaded." + name); });
    world.LoadSceneNow("A");
    GameObject& keeper = world.CreateObject("Keeper");
    keeper.AddComponent<Probe>("keep");
    // The keeper is made while A is the current scene, so without this call it would not be exempt
    // from A's unloading.
    world.DontDestroyOnLoad(keeper);
    world.Frame(0.01);
    g_log.clear();

    EXPECT_TRUE(world.LoadScene("B"));
    EXPECT_EQ(world.sceneName(), "A"); // at the end of the frame
    // An unregistered name is refused without disturbing the change already requested: the next
    // frame still ends in B.
    EXPECT_FALSE(world.LoadScene("Nowhere"));
    world.Frame(0.01);
    EXPECT_EQ(world.sceneName(), "B");
    // Cuts off the ordinary callbacks of the frame, which run before the switch, and keeps the log
    // from the unloading of A onwards.
    auto end = Log(g_log.begin() + IndexOf("a.OnDisable"), g_log.end());
    // The exact match also shows that the keeper gets no OnDisable or second OnEnable during the
    // switch.
    EXPECT_EQ(end, (Log{"a.OnDisable", "a.OnDestroy", "unloaded.A", "b.Awake", "b.OnEnable"}));
    EXPECT_NE(world.Find("Keeper"), nullptr);
    EXPECT_EQ(world.Find("fromA"), nullptr);
    EXPECT_EQ(Only("keep.OnDestroy"), Log{});
}

TEST_F(LifecycleTest, PauseHandlersRunBeforeTheStoreIsFlushed) {
    class Saver : public Component {
    public:
        MemoryStore* store = nullptr;
        // Starts at -1, a count the store cannot report, so a handler that never ran fails the
        // comparison below.
        int flushesSeen = -1;
        void OnApplicationPause(bool paused) override {
            if (!paused) return;
            flushesSeen = store->FlushCount();
            // Written inside the handler: only a flush that follows the handlers can carry this
            // value along.
            store->SetInt("anchor", 7);
        }
    };
    auto& saver = world.CreateObject("s").AddComponent<Saver>();
    saver.store = &store;
    world.CreateObject("p").AddComponent<Probe>("p");
    int before = store.FlushCount();
    world.SetApplicationPaused(true);
    // Repeating the current state does nothing, so one pause gives one callback and one flush,
    // even if the platform reports it twice.
    world.SetApplicationPaused(true); // no second round
    EXPECT_EQ(saver.flushesSeen, before);
    EXPECT_EQ(store.FlushCount(), before + 1);
    EXPECT_EQ(store.GetInt("anchor"), 7);
    world.SetApplicationPaused(false);
    EXPECT_EQ(Only("p.P"), Log{"p.Pause"});
    EXPECT_EQ(Only("p.R"), Log{"p.Resume"});
    // Resuming notifies the components but does not flush; the count is still one above its start.
    EXPECT_EQ(store.FlushCount(), before + 1);
}

TEST_F(LifecycleTest, ShutdownDestroysEverythingThenFiresUnloadedThenFlushes) {
    Scenes::Register("A", [](World& w) { w.CreateObject("x").AddComponent<Probe>("x"); });
    int flushAtUnload = -1;
    Scenes::AddUnloadedHandler([&](const std::string&) { flushAtUnload = store.FlushCount(); });
    world.LoadSceneNow("A");
    world.Frame(0.01);
    g_log.clear();
    int before = store.FlushCount();
    world.Shutdown();
    EXPECT_EQ(g_log, (Log{"x.OnDisable", "x.OnDestroy"}));
    // The handler saw the old count, so the flush comes after it and includes whatever an unloaded
    // handler writes.
    EXPECT_EQ(flushAtUnload, before);
    EXPECT_EQ(store.FlushCount(), before + 1);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

// Lookups used by controllers to find each other.
struct Clickable {
    // Clickable is not a Component. The virtual destructor makes it polymorphic, which a run-time
    // cast from a component to an unrelated interface requires.
    virtual ~Clickable() = default;
};
class ButtonLike : public Component, public Clickable {};

TEST_F(LifecycleTest, LookupsFindByNameTagTypeAndInterfaceInCreationOrder) {
    GameObject& a = world.CreateObject("Dragon");
    a.SetTag("Dragon");
    GameObject& hidden = world.CreateObject("Hidden");
    hidden.SetTag("Dragon");
    hidden.SetActive(false);
    GameObject& b = world.CreateObject("Second");
    b.SetTag("Dragon");
    GameObject& jaw = world.CreateObject("Jaw", &a.transform());
    jaw.AddComponent<ButtonLike>();

    EXPECT_EQ(world.FindWithTag("Dragon"), &a);
    // Inactive objects are left out unless the second argument is true; then "Hidden" appears
    // between the others, at its place in creation order.
    EXPECT_EQ(world.FindGameObjectsWithTag("Dragon"), (std::vector<GameObject*>{&a, &b}));
    EXPECT_EQ(world.FindGameObjectsWithTag("Dragon", true), (std::vector<GameObject*>{&a, &hidden, &b}));
    EXPECT_EQ(world.Find("Hidden"), nullptr);
    EXPECT_EQ(world.Find("Hidden", true), &hidden);
    EXPECT_NE(a.GetComponentInChildren<Clickable>(), nullptr);
    // GetComponent looks at the object itself only; the button sits on the child "Jaw", so the
    // in-children lookup above finds it and this one does not.
    EXPECT_EQ(a.GetComponent<Clickable>(), nullptr);
    // The search upwards begins with the object itself: the button is on the jaw, and its parent
    // has none.
    EXPECT_NE(jaw.GetComponentInParent<ButtonLike>(), nullptr);
    EXPECT_EQ(a.transform().Find("Jaw"), &jaw.transform());
    jaw.SetActive(false);
    EXPECT_EQ(a.GetComponentInChildren<Clickable>(), nullptr);
    EXPECT_NE(a.GetComponentInChildren<Clickable>(true), nullptr);
}

} // namespace

namespace {

TEST_F(LifecycleTest, CallbacksThatChangeTheWorldDuringTeardownLeaveNothingBehind) {
    Scenes::Register("A", [](World& w) {
        auto& p = w.CreateObject("a").AddComponent<Probe>("a");
        // Runs while A is being torn down. The ghost has to go with the old scene although it is
        // made during the unloading, and the new request may neither restart the running switch
        // nor get lost.
        p.onDestroy = [](Probe& self) {
            self.world().CreateObject("Ghost"); // made while the old scene goes
            self.world().LoadSceneNow("A"); // asked again while switching: next frame
        };
        auto& q = w.CreateObject("loader").AddComponent<Probe>("loader");
        q.onUpdate = [](Probe& self) { self.world().LoadSceneNow("B"); }; // during a frame: at its end
    });
    Scenes::Register("B", [](World& w) { w.CreateObject("b"); });
    world.LoadSceneNow("A");
    // Update asks for B, A is torn down at the end of the frame, its OnDestroy asks for A again,
    // and B is built. The request for A stays pending, as checked below.
    world.Frame(0.01);
    EXPECT_EQ(world.sceneName(), "B");
    EXPECT_EQ(world.Find("Ghost"), nullptr);
    EXPECT_NE(world.Find("b"), nullptr);
    EXPECT_TRUE(world.sceneChangePending());
    world.Frame(0.01);
    EXPECT_EQ(world.sceneName(), "A");
    // Exactly "a" and "loader" of the rebuilt A: neither "b" nor a ghost has survived the two
    // switches.
    EXPECT_EQ(world.ObjectCount(), 2u);
}

} // namespace
