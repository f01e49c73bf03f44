#pragma once
// The one slime as the slime maker kneads it: out on the maker's stage (shown and squishable,
// its cloth woken, no pickups, the maker's wider view), its spring eased from soft to the chosen
// kind's, its colour and texture on its own material, and its decorations made a few at a time
// as the bar fills. slime::MakerSlime implements it, reached through Instance() and tested for
// presence.
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/instance.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

namespace core {

class MakerSlimeApi : public engine::Component {
public:
    static MakerSlimeApi* Instance() { return engine::Instance<MakerSlimeApi>::Get(); }

    // The maker's stage: the play screen stopped (nothing is dropped on the slime, while a
    // squeeze still pays its touch coins), the camera at the maker's field of view, the clock
    // running.
    virtual void ShowOnStage() = 0;
    // The slime out on the stage, shown and squishable.
    virtual void ShowSlime() = 0;
    // Restarts the cloth on the slime's mesh, as for a newly chosen kind.
    virtual void ActivateCloth() = 0;
    // A finger holds the slime this frame.
    virtual bool IsTouched() const = 0;

    virtual float SpringForce() const = 0;
    virtual void SetSpringForce(float springForce) = 0;
    // The kind's effects (waves, piano) off: the maker's slime is plain.
    virtual void RemoveEffects() = 0;

    // On the slime's own material, never on the asset it was given.
    virtual void SetColour(glm::vec4 colour) = 0;
    virtual void SetMainTexture(std::shared_ptr<engine::Texture2D> texture) = 0;
    virtual std::shared_ptr<engine::Texture2D> MainTexture() const = 0;
    virtual void SetOpaque() = 0;

    // Selects the decoration later creations make: flat sprite num or 3-D decoration num.
    virtual void SelectDecoration(int num, bool is2d) = 0;
    // The decorations on the slime that are not on their way out.
    virtual int LiveDecorationCount() const = 0;
    // count more of the selected decoration, at the end of this frame.
    virtual void CreateDecorations(int count) = 0;
    // The picture of decoration number itemsNum (flat below 100, a 3-D one's icon from 100);
    // none for a number the tables do not have.
    virtual std::shared_ptr<engine::Sprite> DecorationPicture(int itemsNum) const = 0;
    // The tints mini decorations take at random.
    virtual std::vector<glm::vec4> RandomTints() const = 0;
};

}  // namespace core
