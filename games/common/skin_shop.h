#pragma once
// The skin shop of the mini-games: a panel of pages, each a list of free items; choosing one
// applies it to the game at once and remembers it per page, under the game's prefix + "Shop_" +
// page name + "_CurrentItemNum", and the page shown last under prefix + "Shop_LastShopIndex".
// An item may stay locked until the helix tower reaches a level. While the shop is open the game
// stands still (time scale 0) and the main scene's plus buttons show.
//
// A game gives the shop its pages and its hooks: how a choice applies, whether an item click
// closes the shop, when opening is refused, and what of its own state it pauses and brings back.
#include <functional>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Button;
class Label;
class ScrollView;
class Sprite;
class World;
class SpriteWidget;
}  // namespace engine

namespace minigame {

class SkinShop;

enum class ShopLockType { None = 0, LevelReached = 1 };

// The helix tower's level, which opens the LevelReached items of every game's shop: the stored
// one, so it is known also before the tower was ever opened.
int HelixLevelReached(engine::World& world);

// One item of a page: its picture tinted open or locked, and its selection mark.
class SkinShopItem : public engine::Component {
public:
    int itemType = 0;   // the page it belongs to
    int itemIndex = 0;  // its place in the page
    glm::vec4 color{1.0f};
    glm::vec4 colorUnlocked{1.0f};
    glm::vec4 colorLocked{0.35f, 0.35f, 0.4f, 1.0f};
    engine::Handle<engine::SpriteWidget> spriteBall;
    ShopLockType type = ShopLockType::None;
    bool isLocked = false;
    float unlockValue = 0;  // the level a LevelReached item opens at
    engine::Handle<engine::Object> selectedObj;
    // Tells a locked item's level; hidden once it is open.
    engine::Handle<engine::Label> unlockLabel;
    engine::Handle<SkinShop> shop;

    // The lock is worked out whenever the item shows.
    void OnEnable() override;
    // The item's click: nothing while locked.
    virtual void SelectThis();
    void SetIsSelected(bool isSelected);
    void ShowLockText() {}
    // isLocked and the tint, as the level stands now.
    void RefreshLock();

protected:
    bool CheckIsLock() const;
    // The level a LevelReached item compares with.
    virtual int LevelForLock() const;
};

// A tab that shows one page: its picture on while the page shows, off while it does not.
class SkinShopTab : public engine::Component {
public:
    int shopIndex = 0;
    std::shared_ptr<engine::Sprite> spriteOn;
    std::shared_ptr<engine::Sprite> spriteOff;
    engine::Handle<engine::SpriteWidget> sprite;
    engine::Handle<engine::Button> button;
    engine::Handle<SkinShop> shop;

    void SetOn(bool on);
    void OnClick();
};

// One page: a name (part of its key), its content and its items in display order.
struct SkinShopPage {
    std::string name;
    engine::Handle<engine::Object> objectShop;
    int type = 0;  // its index among the pages
    std::vector<engine::Handle<SkinShopItem>> items;
    engine::Handle<SkinShopTab> tab;
    int currentItemNum = 0;

    void UpdateSelectedItem();
    void ShopSetActive(bool active);
};

struct SkinShopHooks {
    // The game's prefix of the keys and the items' names: "PaintPop_", "Amaze_", "HG_".
    std::string prefix;
    // The names of the page types, for the items' names.
    std::vector<std::string> pageTypeNames;
    // The selected item of a page before the stored one is read.
    int itemBeforeLoading = 0;
    // Applies a choice to the game; startUp is true while the stored choices are applied as the
    // game's scene opens.
    std::function<void(int pageType, int itemIndex, bool startUp)> apply;
    // Whether an item click closes the shop (else it stays open).
    bool closeOnSelect = false;
    // Whether a page may be opened now; empty: always.
    std::function<bool()> mayOpenPage;
    // The game puts away and brings back its own state around the open shop.
    std::function<void()> onOpen;
    std::function<void()> onClose;
};

class SkinShop : public engine::Component {
public:
    engine::Handle<engine::Object> shopContainer;
    engine::Handle<engine::ScrollView> shopScrollView;
    std::vector<SkinShopPage> shopsInfos;
    SkinShopHooks hooks;

    // Applies every page's stored choice (item 0, stored, when there is none) and closes.
    void Start() override;

    // Selects an item of a page, stores it and applies it through the game's hook.
    void SelectItem(int type, int index, bool startUp = false);
    // The shop button: the plus buttons, the panel and the page shown last.
    void BtnOpenShop();
    void OpenShop(int index);
    void OpenShop();
    void CloseShop();
    // Shows or hides the panel; the game stands still while it shows.
    void ShopSetActive(bool active);
    // Numbers every page's items in order and names them prefix + page type + "_" + number.
    void FixSHopItems();
    // An item of this shop was clicked.
    void ItemClicked(SkinShopItem& item);

    bool isOpen() const { return open_; }
    // True once every page's stored choice was applied.
    bool initialized() const { return initialized_; }
    std::string PageKey(int page) const;
    std::string LastShopIndexKey() const;

private:
    void Init();
    void ResetScrollView();
    engine::Routine ResetScrollViewAtEndOfFrame();
    // A stored index used where it points: out of range it is 0, logged and stored.
    int CheckedStored(const std::string& key, int count);

    bool open_ = false;
    bool initialized_ = false;
};

}  // namespace minigame
