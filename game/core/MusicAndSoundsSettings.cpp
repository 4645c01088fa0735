/*
 * Toggles the sound, stores the result and redraws the cross from the stored flag.
 */
#include "game/core/MusicAndSoundsSettings.h"

#include "engine/audio/AudioPause.h"
#include "engine/ui/Widget.h"

namespace tolvane {

void MusicAndSoundsSettings::ToggleSounds() {
    engine::AudioPause* audio = engine::GetAudioPause();
    // Flips the engine's actual state; the stored flag is used only when there is no audio pause
    // object.
    const bool paused = !(audio ? audio->Paused() : IsSoundPaused());
    if (audio) audio->SetPaused(paused);
    SetSoundPaused(paused);
    Refresh();
}

void MusicAndSoundsSettings::OnEnable() { Refresh(); }

void MusicAndSoundsSettings::Refresh() {
    // Reads the stored flag, so a toggle must store before it refreshes.
    crossVisible_ = IsSoundPaused();
    if (crossObject) crossObject->active = crossVisible_;
    if (setCrossVisible) setCrossVisible(crossVisible_);
}

} // namespace tolvane
