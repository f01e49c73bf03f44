#pragma once
// A two-level carousel of choices: entries (each with its container) and, in each, children
// stepped through left and right with wrap-around, and three containers (the game, the choice,
// the help) switched between. GatherIndexes tells the child chosen in every entry.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace catalogue {

struct LevelItem {
    engine::Handle<engine::Object> parentContainer;
    std::vector<engine::Handle<engine::Object>> childrenItems;
    int childrenIndex = 0;
    int maxChildrenIndex = 0;
};

class MultiSelect final : public engine::Component {
public:
    std::vector<LevelItem> menuItems;
    int menuIndex = 0;
    engine::Handle<engine::Object> gameContainer;
    engine::Handle<engine::Object> selectItemContainer;
    engine::Handle<engine::Object> helpContainer;
    // Whether the help and the choice are put away when another container shows.
    bool isHelp = false;
    bool isSelect = false;

    static MultiSelect* Instance();

    void Awake() override;

    void SwitchLeftParent() { StepParent(-1); }
    void SwitchRightParent() { StepParent(1); }
    // An entry without children changes nothing (logged).
    void SwitchLeftChild() { StepChild(-1); }
    void SwitchRightchild() { StepChild(1); }
    void ShowHelpContainer();
    void ShowSelectContainer();
    void ShowGameContainer();
    void Load() { ShowGameContainer(); }
    std::vector<int> GatherIndexes() const;

private:
    void StepParent(int step);
    void StepChild(int step);
};

}  // namespace catalogue
