#include "assets/generators/sounds.h"

#include <future>

#include "assets/generators/sounds_recipes.h"

namespace assets {

namespace sounds {

std::shared_ptr<engine::AudioClip> MakeClip(std::string name, synth::Samples samples, int rate,
                                            int channels) {
    return std::make_shared<engine::AudioClip>(std::move(name), std::move(samples), rate, channels);
}

}  // namespace sounds

// Each recipe runs on a thread of its own: together they take about as long as the music
// alone. The recipes share nothing, so the result does not depend on the threads.
const std::vector<std::shared_ptr<engine::AudioClip>>& GeneratedSounds() {
    static const std::vector<std::shared_ptr<engine::AudioClip>> clips = [] {
        std::vector<sounds::Recipe> recipes = {sounds::CalmMusic};
        for (auto group : {sounds::SquishLoops(), sounds::Effects(), sounds::Jingles(),
                           sounds::PaintPop(), sounds::MazeSounds(), sounds::SRSounds()}) {
            recipes.insert(recipes.end(), group.begin(), group.end());
        }
        std::vector<std::future<std::shared_ptr<engine::AudioClip>>> running;
        for (const auto& recipe : recipes)
            running.push_back(std::async(std::launch::async, recipe));
        std::vector<std::shared_ptr<engine::AudioClip>> made;
        for (auto& clip : running) made.push_back(clip.get());
        return made;
    }();
    return clips;
}

void RegisterGeneratedSounds(engine::Resources& resources) {
    for (const auto& clip : GeneratedSounds()) resources.Add("Sounds/" + clip->name(), clip);
}

}  // namespace assets
