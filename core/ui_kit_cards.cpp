// Layers and modal cards of the UI kit.
#include "core/ui_kit.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/ui_panel.h"

namespace core {
namespace {

constexpr glm::vec4 kCardDim{0.05f, 0.03f, 0.12f, 0.6f};

}  // namespace

engine::Object* AddLayer(engine::Object& parent, const std::string& name, int panelDepth,
                         bool modal, glm::vec4 dim) {
    engine::Object* layer = parent.CreateChild(name);
    auto* panel = layer->AddComponent<engine::UIPanel>();
    panel->panelDepth = panelDepth;
    panel->modal = modal;
    StretchOverScreen(*panel);
    if (dim.a > 0) {
        // The 100 by 100 size is only a start, as the anchors tie all four edges to the screen.
        // Depth 0 leaves 1 and up for what lies on the layer.
        StretchOverScreen(
            *AddPicture(*layer, "Dim", engine::Sprite::White(), {0, 0}, glm::vec2(100), 0, dim));
    }
    return layer;
}

ModalCard AddModalCard(engine::Object& parent, const std::string& name, const std::string& title,
                       glm::vec2 cardSize) {
    ModalCard dialog;
    dialog.cardSize = cardSize;
    dialog.root = AddLayer(parent, name, kDialogPanelDepth, true, kCardDim);
    // Where the anchors put it on the default screen, so it is right from its first frame.
    dialog.root->transform().SetLocalPosition({360, 640, 0});
    dialog.card = &AddPicture(*dialog.root, "Card", "panel", {0, 0}, cardSize, 1)->gameObject();
    // With the default 600 by 660 card the title is centred at y 250 in a box 440 wide. The box
    // ends at x 220, just short of the close button, which starts at 224.
    AddText(*dialog.card, "Title", title, {0, cardSize.y * 0.5f - 80}, {cardSize.x - 160, 80}, 46,
            2);
    dialog.root->SetActive(false);
    return dialog;
}

engine::Button* AddCloseButton(const ModalCard& card, int depth) {
    // On the default card the centre is (266, 296), so the 84-unit icon reaches 8 units past the
    // card's top and right edges.
    return AddButton(*card.card, "Close", "icon_close", card.cardSize * 0.5f - glm::vec2(34),
                     {84, 84}, depth);
}

engine::Button* AddConfirmButton(const ModalCard& card, const std::string& picture,
                                 const std::string& caption, int depth) {
    // On a card 660 high the centre is at -330 + 110 = -220, which leaves 50 units under the
    // 120-high button.
    engine::Button* button = AddButton(*card.card, "Yes", picture,
                                       {0, -card.cardSize.y * 0.5f + 110}, {380, 120}, depth);
    AddCaption(*button, caption);
    return button;
}

}  // namespace core
