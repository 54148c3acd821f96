#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dv {
class Button;
template <class T>
class FieldTable;
}  // namespace dv

namespace QX {

class PlayerController;
class ShopItem;

// The armoury screen: its two tabs (basic and special weapons), the selection that every card
// refreshes, the random unlock of a cash- or gold-locked weapon for 250 cash, and a video that
// pays cash.
class ShopController : public dv::Behaviour {
public:
    static constexpr int kRandomUnlockPrice = 250;
    // The random unlock is offered from this balance up, not from its price.
    static constexpr int kRandomUnlockMinimumCash = 300;
    static constexpr int kRandomUnlockFlashes = 20;

    std::vector<dv::Ref<ShopItem>> shopItems;
    dv::Ref<dv::Button> RandomUnlockBtn;
    std::vector<dv::Ref<dv::GameObject>> MenuTabsSelectedImg;  // tab highlights
    std::vector<dv::Ref<dv::GameObject>> MenuObjects;          // tab pages, same order
    std::vector<dv::Ref<ShopItem>> availableOnRandomUnlock;
    float animationWait = 0.1f;  // seconds each flash of the random unlock lasts
    // Tab buttons: button i opens tab i.
    std::vector<dv::Ref<dv::Button>> MenuTabs;
    // The video-for-cash button and the cash it pays.
    dv::Ref<dv::Button> freeCashButton;
    int freeCashAmount = 100;
    // The player that shows the carried weapon; the scene's first one when not set.
    dv::Ref<PlayerController> player;

    static void Describe(dv::FieldTable<ShopController>& f);

    // Refreshes the selection after a change: cards, "SpecialWeapon" = 0, the player's weapon.
    void OnClickShopItem();
    // Draws one of the cash- or gold-locked weapons and unlocks it after a short flashing.
    void OnClickRandomPurchaseBtn();
    // Shows tab INDEX (0 basic, 1 special) with its highlight.
    void OnClickMenu(int index);
    // Asks for a video that pays AMOUNT cash.
    void OnGetFreeCash(int amount);

    DV_METHODS(ShopController, dv::Behaviour, DV_METHOD(ShopController, OnClickShopItem),
               DV_METHOD(ShopController, OnClickRandomPurchaseBtn))

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    std::vector<dv::Ref<ShopItem>> Candidates() const;
    void ShowRandomUnlock(bool shown);
    // The button is usable exactly while the balance covers the offer.
    void RefreshRandomUnlockUsable();
    dv::Routine UnlockAnimation(std::vector<dv::Ref<ShopItem>> candidates, int winner);
    PlayerController* Player();
};

}  // namespace QX
