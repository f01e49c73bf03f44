#pragma once
// A sound source on an object: one clip played (and looped) at a time, plus any number of
// one-shots laid over it. Volume, pitch and mute reach every voice of the source at once, also
// while they play. A source whose object is hidden or destroyed stops everything it plays.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
public:
    // Plays the clip each time the source is enabled (so also when its object is shown again).
    bool playOnAwake = true;
    // Every sound of the game is non-positional; scenes may still state it, and it changes
    // nothing.
    float spatialBlend = 0;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A new clip stops the one that plays.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float volume() const { return volume_; }
    // Clamped to 0 ... 1.
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    // Clamped to 0 ... 3; playing backwards is not supported.
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool mute() const { return mute_; }
    // A muted source keeps playing, silently.
    void SetMute(bool mute);

    // Plays the clip from the start, replacing the clip that plays; one-shots go on.
    void Play();
    // Lays the clip over whatever plays, once, at the source's volume times volumeScale.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();

    // True while the clip or a one-shot plays and the source is not paused.
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };

    AudioMixer* mixer() const;
    float EffectiveVolume(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    // fn(voice, volume scale) for the clip's voice and every one-shot.
    template <class Fn>
    void ForEachVoice(Fn&& fn) const;
    void DropFinishedOneShots(AudioMixer& mixer);

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool paused_ = false;
    VoiceId voice_ = kNoVoice;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
