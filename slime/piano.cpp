/*
 * Tunes the key sounds once at start, then turns held-key flags into single plays. LateUpdate
 * refreshes the flags before reading them, and isPlay carries each key's last state across frames,
 * so holding a key does not retrigger it.
 */
#include "slime/piano.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/instance.h"
#include "engine/core/object.h"
#include "slime/vertex_value_helper.h"

namespace slime {

Piano* Piano::Instance() {
    return engine::Instance<Piano>::Get();
}

void Piano::Awake() {
    engine::Instance<Piano>::Set(this);
}

void Piano::Start() {
    vvHelper = gameObject().GetComponent<VertexValueHelper>();
    for (size_t i = 0; i < sounds.size(); ++i) {
        if (sounds[i].audioSource) {
            // Key 0 keeps pitch 1 and key 12 gets 2, an octave higher.
            sounds[i].audioSource->SetPitch(std::pow(2.0f, static_cast<float>(i) / 12.0f));
        }
    }
}

void Piano::LateUpdate() {
    if (!vvHelper) return;
    vvHelper->RefreshPressedKeys();
    const std::vector<bool>& pressed = vvHelper->arrayIsPressed;
    for (size_t i = 0; i < sounds.size(); ++i) {
        PianoSound& key = sounds[i];
        // A sound with no matching flag counts as released.
        const bool down = i < pressed.size() && pressed[i];
        if (down && !key.isPlay) {
            key.isPlay = true;
            if (key.audioSource) key.audioSource->Play();
        } else if (!down && key.isPlay) {
            // The note plays out; only the next press sounds it again.
            key.isPlay = false;
        }
    }
}

}  // namespace slime
