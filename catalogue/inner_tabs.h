#pragma once
// The sub-tabs of a catalogue group. Each InnerTab shows its objects (its page) while it is open
// and has its loader fill the page when it opens; the group remembers its open sub-tab under
// "InnerTab_" + name + "_lastIndex" and reopens it at start.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"

namespace engine {
class KeyValueStore;
}

namespace catalogue {

class Optim_Par;

struct InnerTab {
    std::string name;
    bool isTabActive = false;
    std::vector<engine::Handle<engine::Object>> objects;
    // The page's loader; none for a tab that only shows its objects.
    engine::Handle<Optim_Par> optimSelectInfo;
    // The folder prefix of the tab's slime materials and their names (entry n wears name n).
    std::string resourceSpritesPath;
    std::vector<std::string> materialsName;
    // The tab's button, whose picture shows spriteOn or spriteOff.
    engine::Handle<engine::Object> ui2dSpriteTab;
    std::shared_ptr<engine::Sprite> spriteOn, spriteOff;

    void TabSetActive(bool isActive);
    // Has the loader fill the page at the end of this frame.
    void LoadPage();
};

struct InnerTabs {
    std::string name;
    std::vector<InnerTab> innerTab;

    std::string LastIndexKey() const { return "InnerTab_" + name + "_lastIndex"; }
    // Reopens the stored sub-tab (see rules::InnerTabAtStart).
    void Init(engine::KeyValueStore& store);
    // Every tab off, then tab tabIndex on and remembered; an index outside the tabs leaves all
    // of them off and remembers nothing.
    void OpenInnerTab(int tabIndex, engine::KeyValueStore& store);
    // The open tab, -1 for none.
    int openIndex() const;
    // Fills the open tab's page again (its panel has just shown).
    void LoadOpenPage();
    // Lets the pages' pictures go (the group's panel has closed).
    void UnloadPages();
};

// A sub-tab's button: opens tab tabIndex of the selection screen's group `mode`.
class BtnInnerTab final : public engine::Component {
public:
    int mode = 1;
    int tabIndex = 0;

    void OnPress();
};

}  // namespace catalogue
