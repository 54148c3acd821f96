#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dv {
class Button;
template <class T>
class FieldTable;
class ScrollRect;
}  // namespace dv

namespace QX {

class StoreItem;

// The currency store screen: the packs of Controller::Packs in their slots, the store's one-time
// gift of free cash and the armoury's (its button sits in the armoury), and the list that scrolls
// to its top each time the screen opens. A gift's button and the button of its first child both
// claim it; the armoury's gift button may carry a child "Shine", its shine, hidden once taken.
class StoreUI : public dv::Behaviour {
public:
    std::vector<dv::Ref<StoreItem>> ItemsList;  // indexed by Pack::ID
    dv::Ref<dv::Button> freeCashBtn;
    dv::Ref<dv::Button> freeCashBtn_ShopMenu;
    dv::Ref<dv::GameObject> freeImgShop;  // marks the armoury's gift as taken
    dv::Ref<dv::GameObject> cash;         // the flying-cash animation
    dv::Ref<dv::GameObject> flare;
    dv::Ref<dv::ScrollRect> scroll;
    // The cash each gift pays.
    int freeCashAmount = 500;
    int freeCashAmount_ShopMenu = 250;

    static void Describe(dv::FieldTable<StoreUI>& f);

    // The store's gift: pays AMOUNT cash once; its button stays unusable from then on.
    void FreeCash(int amount);
    // The armoury's gift: pays AMOUNT cash once, stops its shine and shows freeImgShop.
    void FreCash_Shop(int amount);
    // Puts the pack list at its top end.
    void ScrollToTop();
    // Wires the armoury's gift button to FreCash_Shop and shows whether it was taken. The
    // armoury calls it when it opens, since the store may not have opened yet; calls after the
    // first only refresh.
    void ConnectShopMenuGift();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void ShowPacks();
    void ShowShopMenuGiftTaken();

    bool shopMenuGiftConnected = false;
};

}  // namespace QX
