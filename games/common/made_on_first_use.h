#pragma once
// A mini-game's art (its generated meshes, pictures and materials) is made the first time the
// game asks for it, when its scene or its first template is built, not when the game is
// registered: registering every game costs the start-up nothing, and a new game adds nothing to
// it. Each game keeps in its content the few pictures its games-list button shows, made with the
// button, and its art as a MadeOnFirstUse:
//
//   content->art = minigame::MadeOnFirstUse<MazeArt>([skins, board] { return MakeMazeArt(...); });
//   content->art->icon     // made here, the first time, then kept for the world
//
// Once made the art stays for the world's life: the objects of a game that is open share its
// materials, and a theme that recolours one recolours them all.
#include <functional>
#include <memory>
#include <utility>

namespace minigame {

template <class Art>
class MadeOnFirstUse {
public:
    using Make = std::function<std::shared_ptr<Art>()>;

    MadeOnFirstUse() = default;
    explicit MadeOnFirstUse(Make make) : make_(std::move(make)) {}
    // A copy would make a second set of art, apart from the one the game's objects share.
    MadeOnFirstUse(const MadeOnFirstUse&) = delete;
    MadeOnFirstUse& operator=(const MadeOnFirstUse&) = delete;
    MadeOnFirstUse(MadeOnFirstUse&&) = default;
    MadeOnFirstUse& operator=(MadeOnFirstUse&&) = default;

    // Content is shared as const, but making the art on first use is not a change anyone sees.
    const std::shared_ptr<Art>& get() const {
        if (!made_ && make_) {
            made_ = make_();
            make_ = nullptr;
        }
        return made_;
    }
    Art& operator*() const { return *get(); }
    Art* operator->() const { return get().get(); }
    bool made() const { return made_ != nullptr; }

private:
    mutable Make make_;
    mutable std::shared_ptr<Art> made_;
};

}  // namespace minigame
