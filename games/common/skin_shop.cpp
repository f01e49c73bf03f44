/*
 * Keeps one chosen item per page in the world's key-value store and passes each choice to the game
 * through hooks.apply. Start applies the stored choices; after that a click runs from
 * SkinShopItem::SelectThis, which refuses locked items, through ItemClicked to SelectItem. Tabs go
 * to OpenShop with their page's index. Opening and closing meet in ShopSetActive, where open_
 * limits the time scale and the open and close hooks to real changes.
 */
#include "games/common/skin_shop.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite_widget.h"
#include "games/common/mini_game_kinds.h"
#include "games/common/mini_game_outside.h"
#include "games/common/mini_game_rules.h"

namespace minigame {

int HelixLevelReached(engine::World& world) {
    return ClampLevel(world.store().GetInt(KindsOf(MiniGameId::Helix).levelKey, 1));
}

// ---- items -----------------------------------------------------------------------------------

void SkinShopItem::OnEnable() {
    RefreshLock();
}

void SkinShopItem::RefreshLock() {
    isLocked = CheckIsLock();
    if (spriteBall) spriteBall->color = isLocked ? colorLocked : colorUnlocked;
    if (unlockLabel) unlockLabel->gameObject().SetActive(isLocked);
}

bool SkinShopItem::CheckIsLock() const {
    // An item with unlockValue 5 is locked at level 4 and open at level 5; one of type None is
    // never locked.
    return type == ShopLockType::LevelReached && static_cast<float>(LevelForLock()) < unlockValue;
}

int SkinShopItem::LevelForLock() const {
    return HelixLevelReached(world());
}

void SkinShopItem::SelectThis() {
    // A click can come before the item ever showed: the lock is worked out now.
    RefreshLock();
    if (isLocked) return;
    if (shop) shop->ItemClicked(*this);
}

void SkinShopItem::SetIsSelected(bool isSelected) {
    if (selectedObj) selectedObj->SetActive(isSelected);
}

// ---- tabs ------------------------------------------------------------------------------------

void SkinShopTab::SetOn(bool on) {
    const std::shared_ptr<engine::Sprite>& picture = on ? spriteOn : spriteOff;
    // With no picture for this state, the sprite and the button both keep the one they have.
    if (!picture) return;
    if (sprite) sprite->sprite = picture;
    if (button) button->SetNormalSprite(picture);
}

void SkinShopTab::OnClick() {
    if (shop) shop->OpenShop(shopIndex);
}

// ---- pages -----------------------------------------------------------------------------------

void SkinShopPage::UpdateSelectedItem() {
    for (size_t i = 0; i < items.size(); ++i) {
        // Compared by place in the list, so a currentItemNum outside it clears every mark.
        if (items[i]) items[i]->SetIsSelected(static_cast<int>(i) == currentItemNum);
    }
}

void SkinShopPage::ShopSetActive(bool active) {
    if (objectShop) objectShop->SetActive(active);
    if (tab) tab->SetOn(active);
}

// ---- the shop --------------------------------------------------------------------------------

std::string SkinShop::PageKey(int page) const {
    // The name is part of the key, so renaming a page leaves its stored choice behind. A page
    // index out of range throws from at().
    const std::string& name = shopsInfos.at(static_cast<size_t>(page)).name;
    return hooks.prefix + "Shop_" + name + "_CurrentItemNum";
}

std::string SkinShop::LastShopIndexKey() const {
    return hooks.prefix + "Shop_LastShopIndex";
}

void SkinShop::Start() {
    Init();
}

int SkinShop::CheckedStored(const std::string& key, int count) {
    engine::KeyValueStore& store = world().store();
    const int stored = store.GetInt(key, 0);
    // With 5 items a stored 7 becomes 0, in the store too. A count of 0 would also give 0, which
    // then points at nothing, so callers rule out empty lists first.
    if (stored >= 0 && stored < count) return stored;
    engine::log::Warning(key + ": stored " + std::to_string(stored) + " is not one of the " +
                         std::to_string(count) + " there are; using 0");
    store.SetInt(key, 0);
    return 0;
}

void SkinShop::Init() {
    for (size_t i = 0; i < shopsInfos.size(); ++i) {
        SkinShopPage& page = shopsInfos[i];
        page.type = static_cast<int>(i);
        page.currentItemNum = hooks.itemBeforeLoading;
        const int count = static_cast<int>(page.items.size());
        // An empty page has nothing to apply and keeps hooks.itemBeforeLoading as its current
        // item.
        if (count == 0) continue;
        SelectItem(page.type, CheckedStored(PageKey(page.type), count), true);
    }
    initialized_ = true;
    // Unless the shop was already opened, open_ is false here, so this hides the panel and the
    // plus buttons without touching the time scale or calling onClose.
    ShopSetActive(false);
}

void SkinShop::SelectItem(int type, int index, bool startUp) {
    if (type < 0 || type >= static_cast<int>(shopsInfos.size())) return;
    SkinShopPage& page = shopsInfos[static_cast<size_t>(type)];
    // An index out of range changes nothing: no store, no mark, no apply. The lock is not looked
    // at here, so a stored choice is applied whatever the level.
    if (index < 0 || index >= static_cast<int>(page.items.size())) return;
    page.currentItemNum = index;
    world().store().SetInt(PageKey(type), index);
    page.UpdateSelectedItem();
    if (hooks.apply) hooks.apply(type, index, startUp);
}

void SkinShop::ItemClicked(SkinShopItem& item) {
    // Both numbers start at 0 in every item, so they must be set, as FixSHopItems does, before
    // clicks can tell items apart.
    SelectItem(item.itemType, item.itemIndex);
    if (hooks.closeOnSelect) ShopSetActive(false);
}

void SkinShop::BtnOpenShop() {
    outside::ShowPlusButtons(true);
    ShopSetActive(true);
    if (shopsInfos.empty()) return;
    OpenShop(CheckedStored(LastShopIndexKey(), static_cast<int>(shopsInfos.size())));
}

void SkinShop::OpenShop(int index) {
    // Refused before anything changes here, so the page shown and the stored index stay.
    if (hooks.mayOpenPage && !hooks.mayOpenPage()) return;
    if (index < 0 || index >= static_cast<int>(shopsInfos.size())) return;
    ShopSetActive(true);
    for (SkinShopPage& page : shopsInfos) page.ShopSetActive(false);
    shopsInfos[static_cast<size_t>(index)].ShopSetActive(true);
    world().store().SetInt(LastShopIndexKey(), index);
    ResetScrollView();
    StartRoutine(ResetScrollViewAtEndOfFrame());
}

void SkinShop::OpenShop() {
    ShopSetActive(true);
}

void SkinShop::CloseShop() {
    ShopSetActive(false);
}

void SkinShop::ShopSetActive(bool active) {
    if (shopContainer) shopContainer->SetActive(active);
    outside::ShowPlusButtons(active);
    // Repeated calls stop here: BtnOpenShop and the OpenShop it calls can both pass true, yet
    // onOpen runs once.
    if (active == open_) return;
    open_ = active;
    // The game stands still under the open shop, and goes on at normal speed once it closes.
    world().time().timeScale = active ? 0.0f : 1.0f;
    if (active && hooks.onOpen) hooks.onOpen();
    if (!active && hooks.onClose) hooks.onClose();
}

void SkinShop::FixSHopItems() {
    for (size_t i = 0; i < shopsInfos.size(); ++i) {
        const std::string typeName =
            i < hooks.pageTypeNames.size() ? hooks.pageTypeNames[i] : std::to_string(i);
        for (size_t j = 0; j < shopsInfos[i].items.size(); ++j) {
            SkinShopItem* item = shopsInfos[i].items[j].get();
            // An empty slot is skipped but still counted, so the numbers stay equal to the places
            // SelectItem uses.
            if (!item) continue;
            item->itemType = static_cast<int>(i);
            item->itemIndex = static_cast<int>(j);
            item->gameObject().SetName(hooks.prefix + typeName + "_" + std::to_string(j));
        }
    }
}

void SkinShop::ResetScrollView() {
    if (shopScrollView) shopScrollView->ResetPosition();
}

engine::Routine SkinShop::ResetScrollViewAtEndOfFrame() {
    // The page's content is laid out during the frame; the view starts again from its top.
    co_await engine::WaitEndOfFrame{};
    ResetScrollView();
}

}  // namespace minigame
