#pragma once
// Builds the photo booth into a scene under the UI root: the mode-5 panel with the live camera
// view and the photo view, the snap, switch, gallery and save buttons, and the gallery card.
// Hidden until OpenPhotoPanel.
namespace engine {
class Object;
class World;
}  // namespace engine

namespace paint_photo {

class GameScript_Photo;

GameScript_Photo* BuildPhotoBooth(engine::World& world, engine::Object& uiRoot);

}  // namespace paint_photo
