#pragma once
// A tab of a maker stage: it shows its page of options (filled by its loader as it opens) and
// hides the others of its stage.
#include <memory>
#include <vector>

#include "catalogue/maker_table.h"
#include "core/lock_item_api.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
class Sprite;
}  // namespace engine

namespace catalogue {

class Optim_Make;

class MakeTab final : public engine::Component {
public:
    int tabIndex = 0;
    TypeMakeTab type = TypeMakeTab::textures;
    engine::Handle<engine::Object> container;
    engine::Handle<Optim_Make> optim_Make;
    std::shared_ptr<engine::Sprite> spriteOn, spriteOff;
    // The page's locks, given their state again as the page opens.
    std::vector<engine::Handle<core::LockItemApi>> tabLockItems;

    void TabSetActive(bool isOn);
    void OnPress();
};

}  // namespace catalogue
