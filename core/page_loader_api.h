#pragma once
// A catalogue page's loader as the room that opens the page sees it: Load fills the page's
// buttons from the loader's descriptions (a long colour page over several frames). The
// catalogue's loaders (catalogue::Optim_Par and its kinds) implement it; the room that builds a
// screen is told how to add one, so the painter's colour rows are filled by the catalogue's
// colour loader without knowing it.
#include "engine/core/component.h"

namespace core {

class PageLoaderApi : public engine::Component {
public:
    virtual void Load() = 0;
    // A fill spread over frames is still going.
    virtual bool IsFilling() const { return false; }
};

}  // namespace core
