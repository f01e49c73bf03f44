/*
 * Copies the text on each update, provided both labels are set.
 */
#include "services/copy_label_text.h"

namespace services {

void CopyLabelText::Update() {
    if (labelFrom && labelTo) labelTo->text = labelFrom->text;
}

}  // namespace services
