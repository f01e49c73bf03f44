#pragma once
// The piano slime: its surface is divided into keys, and a key sounds once each time a finger
// first holds one of its vertices. Enabled only while the piano kind is applied.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class AudioSource;
}

namespace slime {

class VertexValueHelper;

struct PianoSound {
    // Every key plays the same note sample, each a semitone above the last.
    engine::Handle<engine::AudioSource> audioSource;
    bool isPlay = false;
};

class Piano : public engine::Component {
public:
    static Piano* Instance();

    engine::Handle<VertexValueHelper> vvHelper;
    std::vector<PianoSound> sounds;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
};

}  // namespace slime
