/*
 * Opens the gallery and makes the chosen picture the photo slime, reporting an unreadable one with
 * a toast.
 */
#include "paint_photo/gallery_image_picker.h"

#include "engine/platform/gallery_folder.h"
#include "engine/render/texture2d.h"
#include "paint_photo/gallery_browser.h"
#include "paint_photo/game_script_photo.h"
#include "paint_photo/paint_photo_outside.h"
#include "paint_photo/photo_views.h"

namespace paint_photo {

void GalleryImagePicker::BtnLoadImageFromGalery() {
    GalleryBrowser* gallery = GalleryBrowser::Instance();
    if (!gallery) return;
    // The gallery may stay open longer than this component lives, so the callback holds a handle
    // and checks it.
    engine::Handle<GalleryImagePicker> self(this);
    gallery->Open([self](const std::string& path) {
        if (self) self->CallBack(path);
    });
}

void GalleryImagePicker::CallBack(const std::string& _path) {
    // An empty path means the player cancelled.
    if (_path.empty()) return;
    std::string reason;
    std::shared_ptr<engine::Texture2D> picture = engine::LoadGalleryPicture(_path, reason);
    if (!picture) {
        if (GameScript_Photo* booth = GameScript_Photo::Instance())
            booth->MakeToast(outside::Text("Photo_PickFailed", "This picture cannot be used"));
        return;
    }
    // Comes before the load, which moves the pointer away. The panel closes only if that load
    // succeeds.
    if (UIScript* ui = UIScript::Instance()) ui->BasePhotoTexture(picture);
    if (outside::LoadPhotoSlime(std::move(picture), false)) {
        if (GameScript_Photo* booth = GameScript_Photo::Instance()) booth->ClosePhotoPanel();
    }
}

}  // namespace paint_photo
