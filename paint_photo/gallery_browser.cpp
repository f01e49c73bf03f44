/*
 * Lists the gallery's pictures, shows them in pages of cells and hands one path to the caller's
 * handler. Open reads the list and shows page 0; each page change goes through ShowPage, which
 * restarts the thumbnail routine. Pick and Cancel both end in Close, which empties the list and
 * calls the handler last.
 */
#include "paint_photo/gallery_browser.h"

#include <algorithm>
#include <cmath>

#include "engine/core/instance.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/texture2d.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_widget.h"

namespace paint_photo {

std::shared_ptr<engine::Texture2D> MakeThumbnail(const engine::Texture2D& picture, int maxSide) {
    // The scale is capped at 1, so small pictures are not enlarged. With maxSide 128, a 1000 by
    // 500 picture gives 0.128 and a 128 by 64 copy; the floor of 1 below keeps a very thin picture
    // from losing a side.
    const float scale =
        std::min(1.0f, static_cast<float>(maxSide) /
                           static_cast<float>(std::max(picture.width(), picture.height())));
    const int w = std::max(1, static_cast<int>(std::lround(picture.width() * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(picture.height() * scale)));
    auto thumb = engine::Texture2D::Create(w, h);
    std::span<glm::u8vec4> out = thumb->mutablePixels32();
    const std::span<const glm::u8vec4> in = picture.pixels32();
    // The mean of the source pixels under each thumbnail pixel.
    for (int y = 0; y < h; ++y) {
        // Each row's end is the next row's start, so source rows are neither skipped nor counted
        // twice: 500 rows into 64 gives 0 to 7, then 7 to 15. At least one row is taken, which
        // keeps the divisor above zero.
        const int y0 = y * picture.height() / h,
                  y1 = std::max(y0 + 1, (y + 1) * picture.height() / h);
        for (int x = 0; x < w; ++x) {
            const int x0 = x * picture.width() / w,
                      x1 = std::max(x0 + 1, (x + 1) * picture.width() / w);
            // Summed in 32 bits, since adding even two bytes can pass 255.
            glm::uvec4 sum(0);
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    sum += glm::uvec4(in[static_cast<size_t>(sy) * picture.width() + sx]);
            out[static_cast<size_t>(y) * w + x] =
                glm::u8vec4(sum / static_cast<unsigned>((y1 - y0) * (x1 - x0)));
        }
    }
    thumb->Apply();
    return thumb;
}

GalleryBrowser* GalleryBrowser::Instance() {
    return engine::Instance<GalleryBrowser>::Get();
}

void GalleryBrowser::Awake() {
    engine::Instance<GalleryBrowser>::Set(this);
}

bool GalleryBrowser::IsOpen() const {
    return card && card->activeSelf();
}

void GalleryBrowser::Open(std::function<void(const std::string& path)> onPicked) {
    onPicked_ = std::move(onPicked);
    // Without picture folders the list is empty and the card still opens, with the empty label
    // showing.
    const engine::PictureFolders* folders = engine::GalleryFolder::Of(world());
    entries_ = folders ? engine::ListGalleryPictures(folders->pictures, productName)
                       : std::vector<engine::GalleryEntry>{};
    if (card) card->SetActive(true);
    if (emptyLabel) emptyLabel->gameObject().SetActive(entries_.empty());
    ShowPage(0);
}

void GalleryBrowser::ShowPage(int page) {
    const int perPage = static_cast<int>(cells.size());
    // Rounds up: 13 pictures in 6 cells make 3 pages. An empty list still counts as one page, so
    // the clamp below has a valid range and stepping past either end shows the same page again.
    const int pages =
        perPage > 0 ? std::max(1, (static_cast<int>(entries_.size()) + perPage - 1) / perPage) : 1;
    page_ = std::clamp(page, 0, pages - 1);
    for (size_t i = 0; i < cells.size(); ++i) {
        const size_t entry = static_cast<size_t>(page_ * perPage) + i;
        if (cells[i]) cells[i]->SetActive(entry < entries_.size());
        if (i < thumbnails.size() && thumbnails[i]) thumbnails[i]->texture = nullptr;
    }
    if (pageLabel)
        pageLabel->text =
            entries_.empty() ? "" : std::to_string(page_ + 1) + " / " + std::to_string(pages);
    // The routine reads page_ as it goes, so one started for the previous page has to stop before
    // the new one begins.
    StopRoutine(kRoutine);
    StartRoutine(MakeThumbnails(), kRoutine);
}

engine::Routine GalleryBrowser::MakeThumbnails() {
    const int perPage = static_cast<int>(cells.size());
    int made = 0;
    for (int i = 0; i < perPage && i < static_cast<int>(thumbnails.size()); ++i) {
        const size_t entry = static_cast<size_t>(page_ * perPage + i);
        if (entry >= entries_.size()) break;
        // Waits before the third, fifth and later pictures. One that fails to load counts too, as
        // the attempt also takes time.
        if (made > 0 && made % kThumbnailsPerFrame == 0) co_await engine::WaitNextFrame{};
        std::string reason;
        if (auto picture = engine::LoadGalleryPicture(entries_[entry].path, reason)) {
            if (engine::TextureWidget* view = thumbnails[static_cast<size_t>(i)].get()) {
                view->texture = MakeThumbnail(*picture, kThumbnailSide);
                // The picture's own shape within the cell.
                const float side = std::max(view->size.x, view->size.y);
                const float aspect =
                    static_cast<float>(picture->width()) / static_cast<float>(picture->height());
                // The longer side is kept, so a widget reused for page after page does not shrink:
                // with side 100, aspect 2 gives 100 by 50, and a later aspect of 0.5 gives 50 by
                // 100.
                view->size =
                    aspect >= 1 ? glm::vec2(side, side / aspect) : glm::vec2(side * aspect, side);
            }
        }
        ++made;
    }
}

void GalleryBrowser::NextPage() {
    ShowPage(page_ + 1);
}

void GalleryBrowser::PreviousPage() {
    ShowPage(page_ - 1);
}

void GalleryBrowser::Pick(int cell) {
    // The cell is a position on the page: cell 2 of page_ 1 with 6 cells is entry 8. A cell with
    // no picture leaves the card open.
    const size_t entry = static_cast<size_t>(page_) * cells.size() + static_cast<size_t>(cell);
    if (cell < 0 || entry >= entries_.size()) return;
    Close(entries_[entry].path.string());
}

void GalleryBrowser::Cancel() {
    Close("");
}

void GalleryBrowser::Close(const std::string& path) {
    StopRoutine(kRoutine);
    for (auto& t : thumbnails) {
        if (t) t->texture = nullptr;
    }
    entries_.clear();
    if (card) card->SetActive(false);
    // The handler is moved out and called last, so it can open the gallery again without its new
    // list or handler being wiped here.
    auto handler = std::move(onPicked_);
    onPicked_ = nullptr;
    if (handler) handler(path);
}

}  // namespace paint_photo
