#pragma once
// Lays the wheel's sectors out when its screen starts: one copy of the sector template per item,
// turned to its place, each with its chance, amount, picture and sound.
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "core/reward_types.h"
#include "core/sound_api.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"

namespace economy {

class Roulette;

class RouletteManager final : public engine::Component {
public:
    struct RouletteItem {
        core::RewardType type = core::RewardType::money;
        // Weight in percent.
        int chance = 10;
        std::shared_ptr<engine::Sprite> sprite;
        core::SoundClip sound;
        // The amount paid.
        int quantity = 5;
        int randomMultiplier = 10;
        // The range of the random factor.
        glm::vec2 randomValues{10, 200};

        // quantity := randomMultiplier × the whole part of a draw from randomValues.
        void SetRandomQuantuty(float draw);
    };

    // Builds one sector (with its RoulettePrize) on the object it is given.
    std::function<void(engine::Object& sector)> prizeTemplate;
    engine::Handle<Roulette> roulette;
    bool useHalfOffset = true;
    bool useRandomValues = true;
    std::vector<RouletteItem> items;

    void Start() override;
};

}  // namespace economy
