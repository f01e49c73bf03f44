/*
 * Plays clips through SDL_mixer without giving it their samples. Each voice slot owns one mixer
 * channel that loops a silent chunk, and an effect on that channel overwrites the silence with the
 * clip, resampled and scaled. The game side fills and releases slots, while Render runs in the
 * audio callback and merely marks a voice finished. Update, which Play also calls, later releases
 * such slots, so it has to be called regularly for clips to be let go.
 */
#include "platform/sdl/audio_sdl_mixer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/null_audio_mixer.h"
#include "platform/sdl/alsa_quiet.h"
#include "engine/core/log.h"

namespace platform {
namespace {

constexpr int kDeviceChannels = 2;
// About 21 ms a buffer: short enough that a squish starts under the finger.
constexpr int kBufferFrames = 1024;
// Long enough that the silent chunk rarely wraps inside one buffer.
constexpr int kSilentFrames = 8192;

}  // namespace

std::unique_ptr<SdlAudioMixer> SdlAudioMixer::Open(std::string& error) {
    QuietAlsaMessages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio device (") + SDL_GetError() + ")";
        return nullptr;
    }
    // No format changes allowed: SDL converts to the device, so every effect sees stereo floats.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kDeviceChannels, kBufferFrames, nullptr,
                            0) != 0) {
        error = std::string("no audio device (") + Mix_GetError() + ")";
        // No mixer object exists yet whose destructor would undo the initialisation.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kVoices);
    std::unique_ptr<SdlAudioMixer> mixer(new SdlAudioMixer());
    // The chunk points into silence_ and does not copy it, so that buffer must keep its place and
    // outlive the chunk.
    mixer->silentChunk_ =
        Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(mixer->silence_.data()),
                          static_cast<Uint32>(mixer->silence_.size() * sizeof(float)));
    if (!mixer->silentChunk_) {
        error = std::string("the audio mixer did not start (") + Mix_GetError() + ")";
        // Returning destroys the mixer, and its destructor closes the device and the audio
        // subsystem.
        return nullptr;
    }
    return mixer;
}

SdlAudioMixer::SdlAudioMixer() : silence_(size_t(kSilentFrames) * kDeviceChannels, 0.0f) {
    for (int i = 0; i < kVoices; ++i) {
        // The effect callback receives nothing but a slot pointer, so the slot carries the way
        // back to its mixer. Neither the mixer nor its slots may move while channels play.
        slots_[i].mixer = this;
        slots_[i].channel = i;
    }
}

SdlAudioMixer::~SdlAudioMixer() {
    // Channels stop first, so that no callback still uses a slot or the silent chunk when they go
    // away.
    Mix_HaltChannel(-1);
    if (silentChunk_) Mix_FreeChunk(silentChunk_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

engine::VoiceId SdlAudioMixer::Play(std::shared_ptr<const engine::AudioClip> clip,
                                    const engine::VoiceSettings& settings) {
    if (!clip) return engine::kNoVoice;
    // Frees voices that ended since the last update, so they do not count as busy below.
    Update(0);
    auto free = std::find_if(slots_.begin(), slots_.end(),
                             [](const Slot& s) { return s.id == engine::kNoVoice; });
    if (free == slots_.end()) {
        engine::log::Warning("All " + std::to_string(kVoices) + " sound voices are busy; \"" +
                             clip->name() + "\" does not play");
        return engine::kNoVoice;
    }
    Slot& slot = *free;
    // A fresh number per play means that an old id held by a caller does not match the slot's next
    // sound.
    slot.id = ++lastId_;
    slot.clip = std::move(clip);
    slot.volume = settings.volume;
    slot.pitch = settings.pitch;
    slot.loop = settings.loop;
    slot.paused = false;
    slot.finished = false;
    slot.position = 0;
    slot.cursor = 0;
    // Clips begin with their own fade, so the first buffer plays at full gain.
    slot.gain = settings.volume * masterVolume_;
    // Mixer calls take the audio lock, which also publishes the fields above to the audio thread.
    Mix_RegisterEffect(slot.channel, &SdlAudioMixer::RenderVoice, nullptr, &slot);
    // The silence repeats without end (-1), so its length does not limit the clip: Render decides
    // when the clip is over, and Release halts the channel.
    if (Mix_PlayChannel(slot.channel, silentChunk_, -1) < 0) {
        // The clip was moved into the slot, so its name is read from there, before Release resets
        // it.
        engine::log::Warning("Sound \"" + slot.clip->name() +
                             "\" does not play: " + Mix_GetError());
        Release(slot);
        return engine::kNoVoice;
    }
    return slot.id;
}

void SdlAudioMixer::Stop(engine::VoiceId voice) {
    if (Slot* slot = Find(voice)) Release(*slot);
}

void SdlAudioMixer::SetPaused(engine::VoiceId voice, bool paused) {
    if (Slot* slot = Find(voice)) slot->paused = paused;
}

void SdlAudioMixer::SetVolume(engine::VoiceId voice, float volume) {
    if (Slot* slot = Find(voice)) slot->volume = volume;
}

void SdlAudioMixer::SetPitch(engine::VoiceId voice, float pitch) {
    if (Slot* slot = Find(voice)) slot->pitch = pitch;
}

void SdlAudioMixer::SetLoop(engine::VoiceId voice, bool loop) {
    if (Slot* slot = Find(voice)) slot->loop = loop;
}

bool SdlAudioMixer::IsActive(engine::VoiceId voice) const {
    const Slot* slot = Find(voice);
    // A voice that has played out counts as inactive at once, even while its slot waits to be
    // released.
    return slot && !slot->finished;
}

double SdlAudioMixer::Position(engine::VoiceId voice) const {
    const Slot* slot = Find(voice);
    // Position is counted in the clip's own frames, so dividing by its rate gives seconds: 11025
    // frames at 22050 Hz are 0.5. For a loop it is the place within the clip, not the total time
    // played.
    return slot ? slot->position / slot->clip->sampleRate() : 0.0;
}

void SdlAudioMixer::Update(double) {
    for (Slot& slot : slots_) {
        // Release halts the channel, so it is done here and not inside Render, which runs as part
        // of that channel's own mixing.
        if (slot.id != engine::kNoVoice && slot.finished) Release(slot);
    }
}

SdlAudioMixer::Slot* SdlAudioMixer::Find(engine::VoiceId voice) {
    if (voice == engine::kNoVoice) return nullptr;
    auto it =
        std::find_if(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.id == voice; });
    return it == slots_.end() ? nullptr : &*it;
}

const SdlAudioMixer::Slot* SdlAudioMixer::Find(engine::VoiceId voice) const {
    return const_cast<SdlAudioMixer*>(this)->Find(voice);
}

// Halting also drops the channel's effect, so the audio thread lets go of the slot first.
void SdlAudioMixer::Release(Slot& slot) {
    Mix_HaltChannel(slot.channel);
    slot.id = engine::kNoVoice;
    slot.clip.reset();
}

void SdlAudioMixer::RenderVoice(int, void* stream, int bytes, void* slot) {
    Slot& s = *static_cast<Slot*>(slot);
    // A stereo float frame takes 8 bytes, so a buffer of 8192 bytes holds 1024 frames. This relies
    // on the device having been opened with no format changes allowed.
    s.mixer->Render(s, static_cast<float*>(stream),
                    bytes / static_cast<int>(sizeof(float) * kDeviceChannels));
}

void SdlAudioMixer::Render(Slot& slot, float* out, int frames) {
    // Starting from silence covers the early return below as well as the rest of a buffer in which
    // the clip ends.
    std::fill(out, out + frames * kDeviceChannels, 0.0f);
    // A pause leaves cursor and gain untouched, so the voice resumes where it stopped.
    if (slot.finished || slot.paused || masterPaused_) return;

    const engine::AudioClip& clip = *slot.clip;
    const float* pcm = clip.samples().data();
    const auto length = static_cast<double>(clip.frameCount());
    const int channels = clip.channels();
    const bool loop = slot.loop;
    // Clip frames to advance per output frame. A clip at half the mixer's rate and pitch 1 gives
    // 0.5, so each of its frames spans two output frames; pitch 2 brings that to 1.
    const double step = static_cast<double>(slot.pitch) * clip.sampleRate() / kSampleRate;
    const float target = slot.volume * masterVolume_;
    // Volume changes are spread over the buffer to avoid a click: going from 0.5 to 1 over 1000
    // frames adds 0.0005 per frame. The max guards the division when frames is 0.
    const float gainStep = (target - slot.gain) / static_cast<float>(std::max(frames, 1));
    float gain = slot.gain;
    double cursor = slot.cursor;

    for (int i = 0; i < frames; ++i) {
        if (cursor >= length) {
            // An empty clip finishes even when looping, since fmod by zero gives no usable cursor.
            if (!loop || length == 0) {
                slot.finished = true;
                break;
            }
            // Keeps the overshoot, so the loop stays in time: a cursor of 101.5 in a clip of 100
            // frames continues at 1.5.
            cursor = std::fmod(cursor, length);
        }
        // The cursor falls between two frames, which are blended by its fraction. At 2.25, samples
        // of 0.4 in frame 2 and 0.8 in frame 3 give 0.4 + 0.4 * 0.25 = 0.5.
        const auto i0 = static_cast<size_t>(cursor);
        const auto frac = static_cast<float>(cursor - static_cast<double>(i0));
        // A loop interpolates across its seam into its first frame; a one-shot holds its last.
        size_t i1 = i0 + 1;
        if (i1 >= clip.frameCount()) i1 = loop ? 0 : i0;
        const float* a = pcm + i0 * channels;
        const float* b = pcm + i1 * channels;
        const float left = a[0] + (b[0] - a[0]) * frac;
        // A mono clip sends its one channel to both sides.
        const float right = channels == 2 ? a[1] + (b[1] - a[1]) * frac : left;
        gain += gainStep;
        out[2 * i] = left * gain;
        out[2 * i + 1] = right * gain;
        cursor += step;
    }
    // Set to the exact target, so rounding in the summed steps does not carry into the next
    // buffer.
    slot.gain = target;
    slot.cursor = cursor;
    slot.position = cursor;
}

// Falls back to a mixer without a device, so the caller gets a usable object and need not test for
// null.
std::unique_ptr<engine::AudioMixer> OpenAudioOrSilence() {
    std::string error;
    if (auto mixer = SdlAudioMixer::Open(error)) return mixer;
    engine::log::Warning("Sound is off: " + error +
                         "; the game runs silent (check the sound server, or set "
                         "SDL_AUDIODRIVER)");
    return std::make_unique<engine::NullAudioMixer>(false);
}

}  // namespace platform
