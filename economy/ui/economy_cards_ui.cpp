/*
 * Supplies the shared pieces from which the economy dialogs are put together: a titled card, its
 * content and its answer buttons. AddDialog comes first, as the other helpers fill the card it
 * returns. Labels whose text changes are handed back to the caller, while fixed texts are not.
 */
#include "core/rewarded_ads_checker.h"
#include "core/ui_kit.h"
#include "economy/ui/economy_ui_parts.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace economy::ui {

core::ModalCard AddDialog(engine::Object& parent, const std::string& name, EconomyText title) {
    return core::AddModalCard(parent, name, Text(title));
}

void AddAnswers(const core::ModalCard& card, const engine::Lived& owner, const std::string& picture,
                EconomyText yes, std::function<void()> onYes, std::function<void()> onClose) {
    // The same owner is passed for both buttons, and each callback is moved into its own.
    core::OnClick(*core::AddConfirmButton(card, picture, Text(yes), 3), owner, std::move(onYes));
    core::OnClick(*core::AddCloseButton(card, 3), owner, std::move(onClose));
}

void AddVideoAnswers(const core::ModalCard& card, const engine::Lived& owner,
                     const std::string& picture, std::function<void()> onYes,
                     std::function<void()> onClose) {
    engine::Button* watch = core::AddConfirmButton(card, picture, Text(EconomyText::Watch), 3);
    core::OnClick(*watch, owner, std::move(onYes));
    // Tied to the watch button alone; the close button gets no loading state, so the player can
    // still leave while no video is ready.
    core::AddVideoLoading(*watch, core::UiPicture(card.card->world(), "button_grey"), glm::vec4(1),
                          Text(EconomyText::VideoLoading));
    core::OnClick(*core::AddCloseButton(card, 3), owner, std::move(onClose));
}

engine::Label* AddOffer(const core::ModalCard& card, const std::string& icon,
                        const std::string& body) {
    core::AddPicture(*card.card, "Icon", icon, {0, 120}, {150, 150}, 2);
    // Starts empty: the caller keeps the returned label and sets the amount later.
    engine::Label* amount = core::AddText(*card.card, "Amount", "", {0, -5}, {400, 80}, 64, 2);
    core::AddText(*card.card, "Body", body, {0, -90}, {card.cardSize.x - 80, 70}, 30, 2);
    return amount;
}

engine::Label* AddPrice(const core::ModalCard& card, const std::string& icon) {
    core::AddPicture(*card.card, "Icon", icon, {-110, 90}, {110, 110}, 2);
    return core::AddText(*card.card, "Price", "", {60, 90}, {260, 90}, 64, 2);
}

void AddNotice(const core::ModalCard& card, const std::string& icon, const std::string& body) {
    core::AddPicture(*card.card, "Icon", icon, {0, 100}, {150, 150}, 2);
    // The text box is 80 units narrower than the card, so a card 600 wide gives it 520.
    core::AddText(*card.card, "Body", body, {0, -40}, {card.cardSize.x - 80, 100}, 32, 2);
}

}  // namespace economy::ui
