#pragma once
// A sound as PCM: interleaved float samples in [-1, 1], one or two channels. Clips are shared
// between sources and the mixer, which keeps one alive while any voice still plays it.
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // A clip with a channel count other than 1 or 2 is refused (logged) and holds no samples;
    // a trailing partial frame is dropped.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels);

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const { return samples_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    size_t frameCount() const { return samples_.size() / static_cast<size_t>(channels_); }
    // Seconds at pitch 1.
    float length() const;

private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
    int channels_;
};

}  // namespace engine
