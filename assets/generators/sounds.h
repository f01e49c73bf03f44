#pragma once
// Every sound of the game, generated in code: made once per process on first use, then shared.
// Float PCM, mono (the music in stereo). Loops ("squish_*", "music_calm") repeat without a seam.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/resources.h"

namespace assets {

const std::vector<std::shared_ptr<engine::AudioClip>>& GeneratedSounds();

// Adds every generated sound as "Sounds/<name>".
void RegisterGeneratedSounds(engine::Resources& resources);

}  // namespace assets
