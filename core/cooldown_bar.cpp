/*
 * Each frame the bar turns its item's wait into the visibility and fill of a track that
 * AddCooldownBar builds, hidden, under the button.
 */
#include "core/cooldown_bar.h"

#include <algorithm>

#include "core/ui_kit.h"

namespace core {

float CooldownBar::Remaining() const {
    // A wait length of zero or less leaves before the division; 30 waited of 120 gives 1 - 0.25 =
    // 0.75.
    if (!item || item->available || item->timeBetweenOperations <= 0) return 0;
    const double waited = item->difference / item->timeBetweenOperations;
    return static_cast<float>(std::clamp(1.0 - waited, 0.0, 1.0));
}

void CooldownBar::Update() {
    const bool waiting = item && !item->available;
    if (track && track->activeSelf() != waiting) track->SetActive(waiting);
    if (waiting && fill) fill->SetFillAmount(Remaining());
}

CooldownBar* AddCooldownBar(TimeBasedItem& item, const std::string& name, glm::vec2 position,
                            glm::vec2 size, glm::vec4 colour, int depth) {
    engine::Object& button = item.gameObject();
    engine::SpriteWidget* fill = AddBar(button, name, position, size, colour, depth);
    // On the button, not the track, which Update switches off and on.
    auto* bar = button.AddComponent<CooldownBar>();
    bar->item = &item;
    bar->fill = fill;
    bar->track = fill->gameObject().parent();
    bar->track->SetActive(false);
    return bar;
}

}  // namespace core
