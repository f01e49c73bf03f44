/*
 * Hides the popup on click; without one the click does nothing.
 */
#include "services/close_popup.h"

namespace services {

void ClosePopup::OnClick() {
    if (popup) popup->SetActive(false);
}

}  // namespace services
