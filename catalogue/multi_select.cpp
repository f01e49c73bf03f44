/*
 * Keeps one entry's container shown at a time and, inside each entry, one child. Awake sets up
 * that state, and the steps then keep it by hiding the current object, moving the index and
 * showing the new one. The three Show methods switch between the large containers and leave the
 * indexes alone.
 */
#include "catalogue/multi_select.h"

#include <string>

#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace catalogue {
namespace {

void SetShown(const engine::Handle<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The second modulo brings a negative remainder back into range: index -1 of 4 gives -1, then 3. A
// count of zero would divide by zero, so both steps return early on an empty list.
int Wrapped(int index, int count) {
    return ((index % count) + count) % count;
}

}  // namespace

MultiSelect* MultiSelect::Instance() {
    return engine::Instance<MultiSelect>::Get();
}

void MultiSelect::Awake() {
    engine::Instance<MultiSelect>::Set(this);
    for (LevelItem& item : menuItems) {
        // An entry without children gets -1 here. The help container is not touched in Awake and
        // stays as the scene has it.
        item.maxChildrenIndex = static_cast<int>(item.childrenItems.size()) - 1;
        for (size_t c = 0; c < item.childrenItems.size(); ++c) {
            SetShown(item.childrenItems[c], c == 0);
        }
        SetShown(item.parentContainer, false);
    }
    SetShown(gameContainer, false);
    SetShown(selectItemContainer, true);
    if (!menuItems.empty()) SetShown(menuItems[0].parentContainer, true);
}

void MultiSelect::StepParent(int step) {
    if (menuItems.empty()) {
        engine::log::Warning("MultiSelect \"" + gameObject().name() + "\" has no entries");
        return;
    }
    // Hidden before the new one is shown: with a single entry the index wraps to itself, and the
    // other order would leave it hidden.
    SetShown(menuItems[static_cast<size_t>(menuIndex)].parentContainer, false);
    menuIndex = Wrapped(menuIndex + step, static_cast<int>(menuItems.size()));
    SetShown(menuItems[static_cast<size_t>(menuIndex)].parentContainer, true);
}

void MultiSelect::StepChild(int step) {
    if (menuItems.empty()) {
        engine::log::Warning("MultiSelect \"" + gameObject().name() + "\" has no entries");
        return;
    }
    LevelItem& item = menuItems[static_cast<size_t>(menuIndex)];
    if (item.childrenItems.empty()) {
        engine::log::Warning("MultiSelect \"" + gameObject().name() + "\": entry " +
                             std::to_string(menuIndex) + " has no children to choose from");
        return;
    }
    SetShown(item.childrenItems[static_cast<size_t>(item.childrenIndex)], false);
    // Adding one turns the last index back into the count that Wrapped expects.
    item.childrenIndex = Wrapped(item.childrenIndex + step, item.maxChildrenIndex + 1);
    SetShown(item.childrenItems[static_cast<size_t>(item.childrenIndex)], true);
}

// The game container is put away in any case, the choice only when isSelect is set.
void MultiSelect::ShowHelpContainer() {
    SetShown(helpContainer, true);
    if (isSelect) SetShown(selectItemContainer, false);
    SetShown(gameContainer, false);
}

void MultiSelect::ShowSelectContainer() {
    SetShown(selectItemContainer, true);
    if (isHelp) SetShown(helpContainer, false);
    SetShown(gameContainer, false);
}

void MultiSelect::ShowGameContainer() {
    SetShown(gameContainer, true);
    if (isHelp) SetShown(helpContainer, false);
    if (isSelect) SetShown(selectItemContainer, false);
}

std::vector<int> MultiSelect::GatherIndexes() const {
    std::vector<int> indexes;
    // One index per entry, in the order of menuItems; entries without children are included, so
    // positions still match.
    for (const LevelItem& item : menuItems) indexes.push_back(item.childrenIndex);
    return indexes;
}

}  // namespace catalogue
