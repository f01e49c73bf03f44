#pragma once
// The recipes of the generated sounds, grouped by kind. Each recipe makes one clip on its own,
// so the set can be made on several threads at once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/generators/sounds_synth.h"
#include "engine/audio/audio_clip.h"

namespace assets::sounds {

using Recipe = std::function<std::shared_ptr<engine::AudioClip>()>;

// Effects and the touch loops keep the full band; the music holds nothing above a few kHz and
// is made at half the rate, which halves its cost at start and its memory.
inline constexpr int kEffectRate = 48000;
inline constexpr int kMusicRate = 24000;

std::shared_ptr<engine::AudioClip> MakeClip(std::string name, synth::Samples samples, int rate,
                                            int channels = 1);

// Touch loops of the slime, each a different wet texture.
std::vector<Recipe> SquishLoops();
// Pops, clicks, the camera shutter, coin and crystal chimes and the piano note.
std::vector<Recipe> Effects();
// The win fanfare and the fail sound.
std::vector<Recipe> Jingles();
// Zezev Ovo's splats, station move, rainbow chime and loop, and appearing disk.
std::vector<Recipe> PaintPop();
// The maze game's rolling loop and its fireworks.
std::vector<Recipe> MazeSounds();
// The SR colour runner's rolling loop, hoop bell, selector chime, jump whoosh and loss crash.
std::vector<Recipe> SRSounds();
// The calm background music loop.
std::shared_ptr<engine::AudioClip> CalmMusic();

}  // namespace assets::sounds
