/*
 * Hides the button at start when `android` is false; a click passes andoidURL to the engine's
 * opener.
 */
#include "services/open_url.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/url_opener.h"

namespace services {

void OpenUrl::Start() {
    if (!android) gameObject().SetActive(false);
}

void OpenUrl::OnClick() {
    engine::OpenHttpsUrl(world(), andoidURL);
}

}  // namespace services
