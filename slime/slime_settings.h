#pragma once
// The slime kinds and the slime meshes, and applying one kind: its mesh goes on the slime
// through the grid, its cloth limit on every vertex that is not pinned, and its springs and
// effects to the deformer.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "slime/mesh_settings.h"
#include "slime/slime_setting.h"

namespace engine {
class Cloth;
}

namespace slime {

class SlimeSettings : public engine::Component {
public:
    static SlimeSettings* Instance();

    std::vector<MeshSettings> meshSettings;
    std::vector<SlimeSetting> slimeSettings;
    // The kind last applied; the stiffness panel edits it until the next SetSettings.
    SlimeSetting currentSettings;
    bool isSceneMenu = false;
    int startSettingsIndex = 0;
    // The authoring tool's cloth and the mesh row it writes.
    engine::Handle<engine::Cloth> cloth;
    int msi = 0;

    // The play screen listens from its creation to its end: it hears of every kind applied,
    // also while it is closed, and only while it exists do the lava kinds glow.
    engine::Event<> onSettingsWasChanged;

    // A kind or mesh number outside the tables is logged and nothing changes.
    void SetSettings(int num);
    void SetCurrentSettings();
    // Authoring: keeps the authoring cloth's placement, limits and box collider in mesh row msi.
    void SaveClothSettings();

    void Awake() override;
    void Start() override;
};

}  // namespace slime
