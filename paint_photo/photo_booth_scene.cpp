/*
 * Lays out the photo booth as one object with the logic components and one panel with what is
 * seen, left inactive at the end. Widgets are stored in the components' fields as they are made,
 * and button presses call the components' methods directly. The camera handler sits apart from the
 * other components, on the live view inside the container that SelectScript switches. The gallery
 * card hangs from the UI root and not from the panel, so hiding the panel does not hide the card.
 */
#include "paint_photo/photo_booth_scene.h"

#include <string>

#include "core/ui_kit.h"
#include "engine/core/world.h"
#include "engine/platform/settings.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_panel.h"
#include "paint_photo/gallery_browser.h"
#include "paint_photo/gallery_image_picker.h"
#include "paint_photo/game_script_photo.h"
#include "paint_photo/paint_photo_outside.h"
#include "paint_photo/photo_views.h"
#include "paint_photo/web_cam_handler.h"

namespace paint_photo {
namespace {

using engine::Object;

constexpr int kBoothPanelDepth = 45;
constexpr int kGalleryColumns = 3;
constexpr int kGalleryRows = 3;

// The view is made without a texture and shows a picture once its user assigns one. Its place is
// relative to the parent.
engine::TextureWidget* AddTextureView(Object& parent, const std::string& name, glm::vec2 at,
                                      glm::vec2 size) {
    Object* o = parent.CreateChild(name);
    o->transform().SetLocalPosition({at.x, at.y, 0});
    auto* view = o->AddComponent<engine::TextureWidget>();
    view->size = size;
    view->depth = 2;
    return view;
}

// Owner is deduced from both the object and the method pointer, so the method must be declared in
// the object's own class; one inherited from a base would not compile here. The handler keeps a
// reference to the owner, which has to outlive the button.
template <class Owner>
engine::Button* AddAction(Object& parent, Owner& owner, const std::string& name, const char* colour,
                          glm::vec2 at, glm::vec2 size, const char* key, const char* caption,
                          void (Owner::*press)()) {
    engine::Button* b = core::AddButton(parent, name, colour, at, size, 3);
    core::AddCaption(*b, outside::Text(key, caption));
    core::OnClick(*b, owner, [&owner, press] { (owner.*press)(); });
    return b;
}

void BuildGallery(engine::World& world, Object& uiRoot, GalleryBrowser& gallery) {
    const core::ModalCard dialog = core::AddModalCard(
        uiRoot, "Gallery", outside::Text("Gallery_Title", "Pictures"), {660, 920});
    gallery.card = dialog.root;
    // The corner button and the Cancel button below call the same method, so both ways out of the
    // gallery end alike.
    core::OnClick(*core::AddCloseButton(dialog, 3), gallery, [&gallery] { gallery.Cancel(); });
    for (int i = 0; i < kGalleryColumns * kGalleryRows; ++i) {
        // Integer division gives the row and the remainder the column, with column 1 in the
        // middle. Cell 5 is in column 2 and row 1, so it lies at (190, 10). Cells of 176 at steps
        // of 190 leave gaps of 14.
        const glm::vec2 at((i % kGalleryColumns - 1) * 190.0f,
                           200 - (i / kGalleryColumns) * 190.0f);
        engine::Button* cell =
            core::AddButton(*dialog.card, "Picture_" + std::to_string(i),
                            core::UiPicture(world, "panel_dark"), at, {176, 176}, 2, glm::vec4(1));
        // `i` is captured by value because the loop goes on changing it. It is the cell's place on
        // the page, 0 to 8, not the number of a picture in the whole gallery.
        core::OnClick(*cell, gallery, [&gallery, i] { gallery.Pick(i); });
        // Cells and thumbnails are added in step, so one index finds a cell and the view inside
        // it.
        gallery.cells.push_back(&cell->gameObject());
        gallery.thumbnails.push_back(
            AddTextureView(cell->gameObject(), "Thumbnail", {0, 4}, {136, 136}));
    }
    gallery.emptyLabel =
        core::AddText(*dialog.card, "Empty", outside::Text("Gallery_Empty", "No pictures yet"),
                      {0, 40}, {500, 60}, 36, 2);
    engine::Button* previous =
        core::AddButton(*dialog.card, "Previous", "icon_arrow_left", {-250, -300}, {80, 80}, 2);
    core::OnClick(*previous, gallery, [&gallery] { gallery.PreviousPage(); });
    engine::Button* next =
        core::AddButton(*dialog.card, "Next", "icon_arrow_right", {250, -300}, {80, 80}, 2);
    core::OnClick(*next, gallery, [&gallery] { gallery.NextPage(); });
    gallery.pageLabel = core::AddText(*dialog.card, "Page", "", {0, -300}, {200, 50}, 30, 2);
    engine::Button* cancel =
        core::AddButton(*dialog.card, "Cancel", "button_grey", {0, -385}, {260, 80}, 2);
    core::AddCaption(*cancel, outside::Text("Gallery_Cancel", "Cancel"));
    core::OnClick(*cancel, gallery, [&gallery] { gallery.Cancel(); });
}

}  // namespace

GameScript_Photo* BuildPhotoBooth(engine::World& world, engine::Object& uiRoot) {
    Object* panel =
        core::AddLayer(uiRoot, "PhotoBoothUI", kBoothPanelDepth, false, {0.17f, 0.16f, 0.26f, 1});
    panel->transform().SetLocalPosition({360, 640, 0});

    Object* object = world.CreateObject("PhotoBooth");
    auto* booth = object->AddComponent<GameScript_Photo>();
    booth->productName = engine::SettingsSystem::Of(world).productName;
    booth->toastContainer = &uiRoot;
    booth->photoPanel = panel;
    auto* views = object->AddComponent<SelectScript>();
    auto* ui = object->AddComponent<UIScript>();
    // Setting GS here means UIScript::Start has no need to look the booth up.
    ui->GS = booth;
    object->AddComponent<GalleryImagePicker>();
    auto* gallery = object->AddComponent<GalleryBrowser>();
    // The name is taken from the booth so that both use the same one; this has to follow the line
    // that sets it.
    gallery->productName = booth->productName;

    Object* game = panel->CreateChild("Game");
    views->gameContainer = game;
    // The live view and the photo are sibling containers, so SelectScript can swap them while the
    // buttons beside them stay.
    Object* live = game->CreateChild("WebCam");
    views->webCamContaner = live;
    // The camera's 4:3 picture across the screen.
    engine::TextureWidget* liveView = AddTextureView(*live, "LiveView", {0, 120}, {640, 480});
    auto* camera = liveView->gameObject().AddComponent<WebCamHandler>();
    camera->texture = liveView;
    // The label shares the live view's centre but has depth 3 against the view's 2, so a message
    // appears over the picture. It starts empty and hidden.
    camera->statusLabel =
        core::AddText(*live, "Status", "", {0, 120}, {600, 80}, 40, 3, glm::vec4(1));
    camera->statusLabel->gameObject().SetActive(false);

    Object* photo = game->CreateChild("Photo");
    views->currentPhotoContaner = photo;
    ui->currentPhoto = AddTextureView(*photo, "CurrentPhoto", {0, 120}, {360, 640});

    Object* buttons = game->CreateChild("Buttons");
    buttons->transform().SetLocalPosition({0, -420, 0});
    engine::Button* snap =
        AddAction(*buttons, *booth, "BtnSnap", "button_green", {-240, 0}, {200, 96}, "Photo_Snap",
                  "Snap", &GameScript_Photo::CapturePicture);
    // The camera handler and UIScript hold the same snap button, so a change made through one is
    // seen by the other.
    camera->captureButton = &snap->gameObject();
    ui->captureButton = &snap->gameObject();
    camera->switchButton =
        &AddAction(*buttons, *camera, "BtnSwitch", "button_blue", {-20, 0}, {200, 96},
                   "Photo_Switch", "Switch", &WebCamHandler::SwitchModeCamera)
             ->gameObject();
    // The picker was added to this object above, which is why the lookup finds it; it must stay
    // ahead of this call.
    AddAction(*buttons, *object->GetComponent<GalleryImagePicker>(), "BtnGallery", "button_orange",
              {210, 0}, {220, 96}, "Photo_Gallery", "Gallery",
              &GalleryImagePicker::BtnLoadImageFromGalery);
    AddAction(*buttons, *booth, "BtnSave", "button_grey", {0, -120}, {220, 80}, "Photo_SaveScreen",
              "Save", &GameScript_Photo::CaptureDonePicture);
    // The booth and UIScript both get the buttons' common parent, so either can hide all four with
    // one entry.
    booth->switchoffObjects.push_back(buttons);
    ui->swichableUIElements.push_back(buttons);

    BuildGallery(world, uiRoot, *gallery);
    panel->SetActive(false);
    return booth;
}

}  // namespace paint_photo
