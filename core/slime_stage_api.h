#pragma once
// The one slime and its play screen as the selection screen sets them up for a catalogue entry:
// it dresses the slime for a mode (its material, kind, glow, decorations, the screen's extras),
// opens the play screen on it, and back on the selection screen stops the screen and puts the
// slime away. slime::SlimeStage implements it, reached through Instance() and tested for
// presence.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/instance.h"

namespace engine {
class Material;
}

namespace core {

class SlimeStageApi : public engine::Component {
public:
    static SlimeStageApi* Instance() { return engine::Instance<SlimeStageApi>::Get(); }

    // What an entry may name: kinds 0 … KindCount() - 1, and decorations the tables have.
    virtual int KindCount() const = 0;
    virtual bool HasDecoration(int itemsNum) const = 0;

    // The play mode the screen runs (saved under "mode").
    virtual void SetMode(int mode) = 0;
    // The screen's extras off: no colour button, no glow, a white background.
    virtual void ResetExtras() = 0;
    // The slime wears the asset; colour and glow changes go to its own copy of it, which the
    // next material drops.
    virtual void SetMaterial(std::shared_ptr<engine::Material> material) = 0;
    virtual void SetSettings(int kind) = 0;
    // Drawing's sheet: stretched to the screen's shape and centred under the camera, its
    // floating objects with it. The next SetSettings gives the kind its own shape back.
    virtual void StretchToScreen() = 0;
    virtual void SetLava(bool on) = 0;
    virtual void ShowColourButton(bool shown) = 0;
    virtual void RemoveDecorations() = 0;
    // count decorations of number itemsNum (flat below 100, 3-D from 100).
    virtual void SpawnDecorations(int itemsNum, int count) = 0;

    // Opens the play screen on the slime.
    virtual void OpenPlayScreen() = 0;
    // Stops the play screen: its UI hidden, every finger let go, its sounds stopped, nothing
    // paid, the slime hidden.
    virtual void StopPlayScreen() = 0;
    virtual bool IsPlayScreenOpen() const = 0;
};

}  // namespace core
