#pragma once
// The gallery button of the photo booth: the picture the player picks becomes the photo slime,
// without the change-texture window. A picture that cannot be read is said so, and the slime
// stays as it was.
#include <string>

#include "engine/core/component.h"

namespace paint_photo {

class GalleryImagePicker : public engine::Component {
public:
    void BtnLoadImageFromGalery();
    void CallBack(const std::string& _path);
};

}  // namespace paint_photo
