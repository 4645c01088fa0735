/*
 * Checks two thin adapters over the mixer: one turns sound names into one-shots on a source, the
 * other passes a global pause on to the mixer.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioPause.h"
#include "engine/audio/SourceSoundPlayer.h"

#include <gtest/gtest.h>

#include <memory>

TEST(AudioAdapters, NamedOneShotsAndTheGlobalPauseReachTheMixer) {
    engine::AudioMixer mixer;
    auto source = mixer.CreateSource();
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "yawn";
    clip->samples.assign(4410, 0.5f);
    engine::SourceSoundPlayer player(
        *source, [&](std::string_view name) -> engine::ClipPtr { return name == "yawn" ? clip : nullptr; });
    // The lookup returns null for this name, and the player must then start nothing.
    player.PlayOneShot("missing");
    EXPECT_EQ(source->ActiveOneShots(), 0);
    player.PlayOneShot("yawn");
    EXPECT_EQ(source->ActiveOneShots(), 1);

    engine::MixerAudioPause pause(mixer);
    pause.SetPaused(true);
    EXPECT_TRUE(mixer.Paused());
    EXPECT_TRUE(pause.Paused());
}
