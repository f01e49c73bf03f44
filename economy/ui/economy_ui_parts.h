#pragma once
// The parts BuildEconomyUi puts together.
#include <functional>
#include <string>

#include "core/ui_kit.h"
#include "economy/ui/economy_texts.h"
#include "engine/core/object.h"

namespace economy {

class CustomCurrencyController;
class RewardedVideoController;

namespace ui {

// The reward dialogs (free, video, the two bonus offers), the simple and shop lock dialogs and
// the no-money dialog, wired to the wallet's fields and operations.
void BuildWalletDialogs(engine::Object& parent, RewardedVideoController& wallet);
// The wallet's own lock overlays (simpleLockUI, shopLockUI), hidden until an item that uses them
// is locked.
void BuildLockOverlays(engine::Object& parent, RewardedVideoController& wallet);
// The crystal video offer, the crystal buy dialog and the no-crystals dialog.
void BuildCrystalDialogs(engine::Object& parent, CustomCurrencyController& controller);
// The counters and the video-reward buttons along the top of the safe area.
void BuildEconomyBar(engine::Object& parent, RewardedVideoController& wallet);

// The layouts the dialogs' cards share. A modal card with its title from the texts.
core::ModalCard AddDialog(engine::Object& parent, const std::string& name, EconomyText title);
// The confirming button (`picture`, with its caption `yes`) and the close icon, run while
// `owner` lives.
void AddAnswers(const core::ModalCard& card, const engine::Lived& owner, const std::string& picture,
                EconomyText yes, std::function<void()> onYes, std::function<void()> onClose);
// The answers of a video offer: its confirming button says "watch" and waits behind the loading
// indicator until a video is ready.
void AddVideoAnswers(const core::ModalCard& card, const engine::Lived& owner,
                     const std::string& picture, std::function<void()> onYes,
                     std::function<void()> onClose);
// An offer: the reward's icon, its amount (returned, for
// the dialog to fill in) and a line of text under it.
engine::Label* AddOffer(const core::ModalCard& card, const std::string& icon,
                        const std::string& body);
// A price: the currency's icon beside the amount (returned).
engine::Label* AddPrice(const core::ModalCard& card, const std::string& icon);
// A notice: an icon over a few lines of text.
void AddNotice(const core::ModalCard& card, const std::string& icon, const std::string& body);

}  // namespace ui
}  // namespace economy
