/*
 * Paints the interface pictures in parallel and keeps them as sprites for the life of the process.
 * The recipes of all groups are gathered into one list, each is started as its own task, and the
 * finished canvases become named textures and sprites. Registration walks that same list, so the
 * resources share these sprites.
 */
#include "assets/generators/pictures.h"

#include <future>

#include "assets/generators/pictures_recipes.h"

namespace assets {

// Each recipe runs on a thread of its own; they share nothing, so the result does not depend on
// the threads.
const std::vector<std::shared_ptr<engine::Sprite>>& GeneratedPictures() {
    static const std::vector<std::shared_ptr<engine::Sprite>> sprites = [] {
        std::vector<pictures::Recipe> recipes = {pictures::ColorWheel};
        for (auto group : {pictures::Panels(), pictures::Buttons(), pictures::Icons(),
                           pictures::BonusPictures(), pictures::PaintPop(),
                           pictures::PromotionBanner()}) {
            recipes.insert(recipes.end(), group.begin(), group.end());
        }
        std::vector<std::future<pictures::Picture>> running;
        for (const auto& recipe : recipes)
            running.push_back(std::async(std::launch::async, recipe));
        std::vector<std::shared_ptr<engine::Sprite>> made;
        // Collecting in starting order keeps the sprites in recipe order, whichever task ends
        // first. An exception thrown in a recipe comes out of get() here.
        for (auto& painting : running) {
            pictures::Picture picture = painting.get();
            auto texture = picture.canvas.ToTexture();
            texture->name = picture.name;
            const engine::Rect whole{0, 0, float(texture->width()), float(texture->height())};
            auto sprite =
                engine::Sprite::Create(texture, whole, {0.5f, 0.5f}, 100.0f, picture.border);
            sprite->name = picture.name;
            made.push_back(std::move(sprite));
        }
        return made;
    }();
    return sprites;
}

void RegisterGeneratedPictures(engine::Resources& resources) {
    for (const auto& sprite : GeneratedPictures()) resources.Add("UI/" + sprite->name, sprite);
}

}  // namespace assets
