#pragma once
// A panel groups widgets: its depth orders everything in it against other panels (widget depths
// only order widgets inside one panel), it may clip its children to its rectangle, and a modal
// panel takes every touch while shown, so nothing under it (no widget and no touch of the world)
// receives one.
#include "engine/ui/widget.h"

namespace engine {

class UIPanel : public Widget {
public:
    int panelDepth = 0;
    bool clipping = false;
    bool modal = false;
};

}  // namespace engine
