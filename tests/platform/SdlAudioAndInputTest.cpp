/*
 * Runs the audio device and the input bridge against SDL itself, with no sound hardware or real
 * user. The audio test picks drivers through the environment and follows the global mixer through
 * the device's lifetime. The input test fills SDL events by hand, passes them to the bridge and
 * runs frames so that the widgets of a small panel react.
 */
#include "engine/audio/AudioService.h"
#include "engine/core/World.h"
#include "engine/platform/SdlAudioDevice.h"
#include "engine/platform/SdlInputBridge.h"
#include "engine/platform/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiRoot.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

TEST(SdlAudioDevice, NoDeviceMeansSilenceAndADeviceInstallsTheMixer) {
    // SDL chooses its audio driver when the subsystem starts, so it is shut down before each
    // change of SDL_AUDIODRIVER; otherwise the earlier driver would stay in use.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(SdlAudioDevice::Open(), nullptr);
    EXPECT_EQ(GetAudioMixer(), nullptr);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        // The inner scope destroys the device before the last mixer check.
        auto device = SdlAudioDevice::Open();
        ASSERT_NE(device, nullptr) << SDL_GetError();
        EXPECT_EQ(GetAudioMixer(), &device->Mixer());
        EXPECT_EQ(device->Mixer().OutputRate(), SdlAudioDevice::kRate);
    }
    EXPECT_EQ(GetAudioMixer(), nullptr) << "a closed device uninstalls its mixer";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST(SdlInputBridge, MouseClicksButtonsAndKeysTypeIntoFields) {
    WindowOptions options;
    options.hidden = true;
    options.width = 540;
    options.height = 960;
    auto window = Window::Open(options);
    if (!window) GTEST_SKIP() << "no display for a window";
    World world;
    GameObject& o = world.CreateObject("Panel");
    auto& root = o.AddComponent<UiElement>().Build<Widget>("root");
    root.transform = RectTransform::Stretch();
    auto& button = root.Add<Button>("ok", "OK");
    button.transform = RectTransform::At({0, 0}, {0, 0}, {400, 200});
    auto& field = root.Add<InputField>("name");
    field.transform = RectTransform::At({0, 0}, {0, 400}, {600, 120});
    int clicks = 0;
    button.onClick = [&] { ++clicks; };
    SdlInputBridge bridge(*window, world);
    UiRoot::Of(world).Canvas().SetScreenSize(float(window->DrawableSize().x), float(window->DrawableSize().y));
    world.Frame(1.0 / 60);

    // One frame per event, so press and release arrive in separate frames as they would from a
    // hand.
    auto mouse = [&](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        bridge.Handle(e);
        world.Frame(1.0 / 60);
    };
    // Window point (100, 50) is canvas (200, 100) in a half-size window: inside the button.
    mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    mouse(SDL_MOUSEBUTTONUP, 100, 50);
    EXPECT_EQ(clicks, 1);

    // Window point (100, 225) is canvas (200, 450), inside the field that spans 400 to 520
    // downwards.
    mouse(SDL_MOUSEBUTTONDOWN, 100, 225);
    mouse(SDL_MOUSEBUTTONUP, 100, 225);
    ASSERT_TRUE(field.Focused());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "Smok ż");
    bridge.Handle(text);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    bridge.Handle(key);
    world.Frame(1.0 / 60);
    // The last letter takes two bytes in UTF-8; backspace must remove both and leave the space
    // before it.
    EXPECT_EQ(field.Text(), "Smok ");
}
