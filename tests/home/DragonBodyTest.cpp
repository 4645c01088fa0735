/*
 * Proves that the dragon drawn as one skinned mesh gives the same image as its parts drawn
 * separately. Posed builds a small world with camera, light and a posed dragon; the renderer
 * collects the skinned frame from it, and PartByPart makes a second frame from the same objects.
 * Both are drawn in one hidden window, captured and compared pixel by pixel. The draw call counts
 * confirm that the two frames really take different routes.
 */
#include "engine/core/World.h"
#include "engine/platform/Window.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "game/models/DragonBody.h"
#include "game/models/DragonColours.h"
#include "game/models/DragonModel.h"
#include "game/models/DragonPoser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace tolvane;

namespace {
// The seconds select the moment in the named state. The hidden name is compared with the part
// names, so an empty one matches no part and the whole dragon stays visible.
struct Case {
    DragonModel::Form form;
    const char* state;
    float seconds;
    std::string_view hidden; // a part switched off, or none
};

// The dragon in a pose, as the scenes make it, with a camera on it.
struct Posed {
    engine::World world;
    // Plain pointers to objects owned by the world above, in the order of the rig's bones; they
    // are valid as long as that world is.
    std::vector<engine::GameObject*> parts;

    explicit Posed(const Case& c) {
        const DragonRig& rig = DragonModel::Get(c.form);
        engine::GameObject& cam = world.CreateObject("Camera");
        cam.transform().SetLocalPosition({2.2f, 2.4f, 3.6f});
        cam.transform().LookAt({0.0f, 1.0f, 0.0f});
        cam.AddComponent<engine::CameraComponent>();
        world.CreateObject("Sun").AddComponent<engine::Light>();
        engine::GameObject& root = world.CreateObject("Dragon");
        root.transform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
        // The returned parts, the rig's bones and the poser's placements are matched by index, so
        // all three have to keep the same order.
        parts = DragonBody::Build(root, rig,
                                  DragonModel::Materials(DragonColours::DEFAULT_SCALES, DragonColours::DEFAULT_BELLY));
        // The last argument is the fraction of the state that has passed; it is fixed here, as
        // both images use the same pose.
        const auto placed = DragonPoser::Place(rig, DragonPoses::Evaluate(c.state, c.seconds, 0.3f));
        for (std::size_t i = 0; i < parts.size(); ++i) {
            parts[i]->transform().SetLocalPosition(placed[i].position);
            parts[i]->transform().SetLocalEulerAngles(placed[i].euler);
            parts[i]->transform().SetLocalScale(placed[i].scale);
            // Switching a part off checks that the skinned mesh leaves it out too, and doesn't
            // merely draw it in its rest position.
            if (parts[i]->name() == c.hidden) parts[i]->SetActive(false);
        }
        // One frame lets the world run its updates on the new pose before anything is collected
        // for drawing.
        world.Frame(1.0 / 60.0);
    }
};

// The frame drawn part by part: every part's own model at its object's place.
engine::RenderFrame PartByPart(const Posed& p, const engine::RenderFrame& skinned, DragonModel::Form form) {
    engine::RenderFrame frame;
    // Camera, settings and time are taken from the skinned frame, so any difference in the image
    // can come only from how the dragon itself is drawn.
    frame.camera = skinned.camera;
    frame.settings = skinned.settings;
    frame.time = skinned.time;
    const DragonRig& rig = DragonModel::Get(form);
    const auto materials = DragonModel::Materials(DragonColours::DEFAULT_SCALES, DragonColours::DEFAULT_BELLY);
    // Bones without a model just carry transforms and have nothing to draw. Inactive parts are
    // left out by hand, as this frame does not go through the scene collector.
    for (std::size_t i = 0; i < rig.bones.size(); ++i)
        if (rig.bones[i].model && p.parts[i]->activeInHierarchy())
            frame.Add(*rig.bones[i].model, materials, p.parts[i]->transform().localToWorldMatrix());
    return frame;
}
} // namespace

TEST(DragonBody, TheSkinnedDragonLooksExactlyLikeItsPartsDrawnOneByOne) {
    engine::WindowOptions options;
    options.hidden = true;
    options.vsync = false;
    options.width = 240;
    options.height = 320;
    auto window = engine::Window::Open(options);
    if (!window) GTEST_SKIP() << "no off-screen GL here";
    const glm::ivec2 size = window->DrawableSize();
    const Case cases[] = {
        {DragonModel::Form::BABY, "idle", 0.0f, ""},
        {DragonModel::Form::TEEN, "walk", 0.4f, ""},
        {DragonModel::Form::ADULT, "happy1", 0.7f, DragonModel::JAW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Posed posed(c);
        engine::RenderFrame skinned;
        // Uses the aspect ratio of the drawable, whose pixel size can differ from the window size
        // asked for.
        engine::SceneRenderer::Collect(posed.world, float(size.x) / float(size.y), skinned);
        // One call per material slot (the four the dragon uses) instead of one per part and slot.
        EXPECT_EQ(skinned.MeshDrawCalls(), 4u);
        const engine::RenderFrame parts = PartByPart(posed, skinned, c.form);
        EXPECT_GT(parts.MeshDrawCalls(), 20u);

        // Each capture has to follow its own draw, because the second draw replaces the first
        // image.
        window->Draw(skinned);
        const auto a = window->Capture();
        window->Draw(parts);
        const auto b = window->Capture();
        ASSERT_TRUE(a && b);
        // Where two surfaces of a part meet at the same depth, the order they are drawn in may round the colour
        // by a step; nothing else may change.
        long rounded = 0, changed = 0, dragon = 0;
        // The corner pixel stands for the background, which holds as long as the camera keeps the
        // dragon out of that corner.
        const std::uint32_t background = b->GetPixel(0, 0);
        for (int y = 0; y < b->Height(); ++y)
            for (int x = 0; x < b->Width(); ++x) {
                const std::uint32_t p = a->GetPixel(x, y), q = b->GetPixel(x, y);
                // Holds the largest difference among the three colour channels; the shifts 8, 16
                // and 24 leave out alpha in the low byte. For 0x804020FF against 0x814020FF it is
                // 1, which counts as rounded, while 2 or more counts as changed.
                int most = 0;
                for (int s = 8; s < 32; s += 8)
                    most = std::max(most, std::abs(int((p >> s) & 0xFF) - int((q >> s) & 0xFF)));
                rounded += most == 1;
                changed += most > 1;
                dragon += q != background;
            }
        // Guards against two equal but empty images. In a capture of 240 by 320 pixels, more than
        // 3840 have to differ from the background.
        EXPECT_GT(dragon, b->Width() * b->Height() / 20) << "the dragon fills the view";
        EXPECT_EQ(changed, 0);
        // The allowance grows with the dragon: at 10,000 dragon pixels, fewer than 10 may be off
        // by one step.
        EXPECT_LT(rounded, dragon / 1000);
    }
}
