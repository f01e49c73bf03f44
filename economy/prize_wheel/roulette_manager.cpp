/*
 * Creates the sector objects under the Roulette object and adds their RoulettePrize components to
 * roulettePrizes, the list that spins choose from. Items are handled in order, so their chances
 * and angles line up with the sectors' order in that list.
 */
#include "economy/prize_wheel/roulette_manager.h"

#include "economy/prize_wheel/roulette.h"
#include "economy/prize_wheel/roulette_rules.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace economy {
namespace {

constexpr const char* kRandomStream = "prize_wheel";

}  // namespace

void RouletteManager::RouletteItem::SetRandomQuantuty(float draw) {
    quantity = RandomQuantity(randomMultiplier, draw);
}

void RouletteManager::Start() {
    const int n = static_cast<int>(items.size());
    if (n == 0 || !roulette || !prizeTemplate) return;
    engine::RandomStream& random = world().random().Stream(kRandomStream);
    engine::Object& wheel = roulette->gameObject();
    for (int i = 0; i < n; ++i) {
        RouletteItem& item = items[static_cast<size_t>(i)];
        if (useRandomValues) {
            // Replaces the item's own chance and amount. With 8 items each chance is 12, and the 4
            // that the sum of 96 lacks go to sector 0 in ChooseSector.
            item.chance = EqualChance(n);
            item.SetRandomQuantuty(random.Range(item.randomValues.x, item.randomValues.y));
        }
        const float angle = SectorAngle(i, n, useHalfOffset);
        engine::Object* sector = wheel.CreateChild("Prize" + std::to_string(i + 1));
        // The minus sign lets the wheel's own turn cancel it: with 6 sectors and the half offset,
        // the first lies at -30, and a wheel turned to 30 plus full turns brings it to 0.
        sector->transform().SetLocalEulerAngles({0, 0, -angle});
        prizeTemplate(*sector);
        auto* prize = sector->GetComponent<RoulettePrize>();
        if (!prize) {
            engine::log::Error("The prize wheel's sector template makes no RoulettePrize");
            // The unusable sector is removed at once and the layout ends; sectors added before it
            // stay.
            world().DestroyImmediate(sector);
            return;
        }
        prize->ItemInit(item.type, item.chance, angle, item.sprite, item.quantity, item.sound);
        roulette->roulettePrizes.emplace_back(prize);
    }
}

}  // namespace economy
