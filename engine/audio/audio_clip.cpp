/*
 * Checks a clip's format once, on construction, so that the later divisions by channel count and
 * sample rate have a non-zero divisor.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/log.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      sampleRate_(sampleRate),
      channels_(channels) {
    if (channels_ != 1 && channels_ != 2) {
        log::Error("Audio clip \"" + name_ + "\" has " + std::to_string(channels_) +
                   " channels; only mono and stereo play");
        // A refused clip still needs a valid count, because frameCount() divides by it.
        channels_ = 1;
        samples_.clear();
    }
    if (sampleRate_ <= 0) {
        log::Error("Audio clip \"" + name_ + "\" has no sample rate");
        sampleRate_ = 48000;
        samples_.clear();
    }
    // Five stereo samples make 5 / 2 = 2 frames, so four are kept.
    samples_.resize(frameCount() * static_cast<size_t>(channels_));
}

float AudioClip::length() const {
    return static_cast<float>(static_cast<double>(frameCount()) / sampleRate_);
}

}  // namespace engine
