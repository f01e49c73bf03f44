#pragma once
// The in-game gallery: a modal card over the pictures folder (and its product sub-folder) that
// shows the PNG and JPEG pictures newest first, a page at a time, with thumbnails made a few a
// frame. A picked picture's path goes to the handler; Cancel gives it an empty path. The
// thumbnails go when the card closes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/platform/gallery_folder.h"

namespace engine {
class Label;
class Object;
class Texture2D;
class TextureWidget;
}  // namespace engine

namespace paint_photo {

// A copy no larger than maxSide on its longer side.
std::shared_ptr<engine::Texture2D> MakeThumbnail(const engine::Texture2D& picture, int maxSide);

class GalleryBrowser : public engine::Component {
public:
    static constexpr int kThumbnailsPerFrame = 2;
    static constexpr int kThumbnailSide = 128;

    std::string productName;
    engine::Handle<engine::Object> card;
    // The page's cells and the thumbnail widget of each.
    std::vector<engine::Handle<engine::Object>> cells;
    std::vector<engine::Handle<engine::TextureWidget>> thumbnails;
    engine::Handle<engine::Label> emptyLabel;
    engine::Handle<engine::Label> pageLabel;

    static GalleryBrowser* Instance();
    void Awake() override;

    void Open(std::function<void(const std::string& path)> onPicked);
    void Cancel();
    void Pick(int cell);
    void NextPage();
    void PreviousPage();
    bool IsOpen() const;
    const std::vector<engine::GalleryEntry>& entries() const { return entries_; }
    int page() const { return page_; }
    // Thumbnails still to make on this page.
    bool MakingThumbnails() const { return IsRoutineRunning(kRoutine); }

private:
    static constexpr const char* kRoutine = "Thumbnails";
    void ShowPage(int page);
    void Close(const std::string& path);
    engine::Routine MakeThumbnails();

    std::vector<engine::GalleryEntry> entries_;
    std::function<void(const std::string&)> onPicked_;
    int page_ = 0;
};

}  // namespace paint_photo
