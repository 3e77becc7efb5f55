// audio_source.h: components that play clips, and the listener that hears them.
//
// - Play starts the clip from the beginning; a source plays one clip at a time. IsPlaying is true
//   until the clip's length has passed (times |pitch|), forever while looping, and false while
//   paused or stopped.
// - Playback follows the unscaled clock, as a sound device does; SetUseScaledTime(true) makes a
//   source follow the game clock instead (it then freezes at time scale 0).
// - A source never advances in the frame it started. Disabling the source or its object stops it;
//   `playOnEnable` starts the clip each time it is enabled.
// - Mute and volume change what is heard, not the playing state.
// Sections: AudioSource, AudioListener
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/component.h"

#include <memory>

namespace Engine {

class AudioSource final : public Behaviour {
    ENG_OBJECT(AudioSource, Behaviour)
public:
    /// Leaves its system's list on every path that frees it, not only through OnDisabled.
    ~AudioSource() override;
    const std::shared_ptr<AudioClip>& GetClip() const { return clip; }
    /// Changing the clip stops the current one.
    void SetClip(std::shared_ptr<AudioClip> value);
    float GetVolume() const { return volume; }
    void SetVolume(float value); ///< clamped to [0, 1]
    float GetPitch() const { return pitch; }
    void SetPitch(float value); ///< clamped to [-3, 3]
    bool GetLoop() const { return loop; }
    void SetLoop(bool value);
    bool GetMute() const { return mute; }
    void SetMute(bool value);
    bool GetUseScaledTime() const { return useScaledTime; }
    void SetUseScaledTime(bool value) { useScaledTime = value; }

    bool playOnEnable = false;

    /// Starts the clip from its beginning (nothing without a clip or while not active and enabled).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const { return playing && !paused; }
    bool IsPaused() const { return paused; }
    /// Seconds into the clip.
    float GetTime() const { return static_cast<float>(position); }

    /// Volume after mute and the listener's volume.
    float GetEffectiveVolume() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class AudioSystem;

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool useScaledTime = false;
    bool playing = false;
    bool paused = false;
    double position = 0.0;
    int64_t startFrame = -1;
    int slot = -1;
};

/// Where sounds are heard from; the volume and pause switches are the world's.
class AudioListener final : public Behaviour {
    ENG_OBJECT(AudioListener, Behaviour)
public:
    /// Master volume of the current world, clamped to [0, 1].
    static void SetVolume(float value);
    static float GetVolume();
    /// A paused listener stops every source from advancing.
    static void SetPause(bool value);
    static bool IsPaused();
};

} // namespace Engine
