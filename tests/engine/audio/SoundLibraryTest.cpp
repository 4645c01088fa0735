#include "engine/audio/SoundLibrary.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

engine::ClipPtr ClipOf(float seconds) {
    auto c = std::make_shared<engine::AudioClip>();
    c->sampleRate = 44100;
    c->samples.assign(size_t(seconds * 44100.0f), 0.25f);
    return c;
}

// A registered maker runs once, on first use; a made clip added later under the name replaces it, and the
// other way round.
TEST(SoundLibrary, MakersRunOnceOnFirstUseAndGiveWayToAddedClips) {
    auto& lib = engine::SoundLibrary::Instance();
    int made = 0;
    lib.AddMaker("test/lazy", [&made] {
        ++made;
        return ClipOf(0.1f);
    });
    EXPECT_EQ(made, 0);
    const engine::ClipPtr first = lib.GetIfReady("test/lazy");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(lib.Get("test/lazy"), first);
    EXPECT_EQ(made, 1);

    const engine::ClipPtr added = ClipOf(0.2f);
    lib.Add("test/lazy", added);
    EXPECT_EQ(lib.Get("test/lazy"), added);
    lib.AddMaker("test/lazy", [] { return ClipOf(0.3f); });
    ASSERT_NE(lib.Get("test/lazy"), nullptr);
    EXPECT_EQ(lib.Get("test/lazy")->samples.size(), size_t(0.3f * 44100.0f));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(lib.Get("test/unknown-sound"), nullptr);
}

} // namespace
