#pragma once
// The button object of a catalogue page: its picture, the component its press runs, and its lock
// with the lock's own overlay. A loader fills it from one item description.
#include "core/colour_button_api.h"
#include "core/lock_item_api.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/sprite_widget.h"

namespace catalogue {

class SelectRirud;

class OptimPref_Par : public engine::Component {
public:
    engine::Handle<engine::SpriteWidget> ui2dSprite;
    engine::Handle<core::LockItemApi> lockItem;
    core::LockItemWidgets lockWidgets;
};

class OptimPref_Select final : public OptimPref_Par {
public:
    engine::Handle<SelectRirud> selectRirud;
};

class OptimPref_Mode3 final : public OptimPref_Par {
public:
    // The painter's colour button.
    engine::Handle<core::ColourButtonApi> mode3_SelectColor;
};

}  // namespace catalogue
