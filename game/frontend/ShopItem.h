#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dv {
template <class T>
class FieldTable;
class Text;
}  // namespace dv

namespace QX {

class ShopController;

// One weapon card of the armoury: owned, locked behind rewarded videos, or locked behind cash or
// gold (those only the random unlock opens). An owned card equips its weapon when tapped.
class ShopItem : public dv::Behaviour {
public:
    int ItemIndex = 0;  // the weapon's index, the value saved as equipped and selected
    bool IsEquipped = false;
    bool IsUnlocked = false;  // scene data sets it for a weapon owned from the start
    bool IsWatchVideoLock = false;
    bool IsCashLock = false;
    bool IsGoldLock = false;
    bool IsLevelLock = false;
    bool IsProgressionLock = false;
    bool IsSelected = false;
    int price = 0;  // videos to watch for an advert-locked weapon
    dv::Ref<ShopController> _shopController;
    dv::Ref<dv::GameObject> SelectedImage;
    dv::Ref<dv::GameObject> IconImage;
    dv::Ref<dv::GameObject> LockImage;
    dv::Ref<dv::GameObject> WatchVideoImage;
    dv::Ref<dv::GameObject> PriceParentObj;
    dv::Ref<dv::GameObject> ObjModel;
    dv::Ref<dv::Text> PriceText;

    static void Describe(dv::FieldTable<ShopItem>& f);

    // The card was tapped: equips an owned weapon, asks for a video toward an advert-locked one.
    void OnClickItem();
    // Owns the weapon from now on and equips it.
    void SetItemUnlock();
    // Shows the selection frame and the model exactly when this weapon is the selected one.
    void SetUnselected();
    // Whether the random unlock may draw this card: locked behind cash or gold.
    bool IsRandomUnlockCandidate() const;
    // Shows or hides the selection frame (the random unlock flashes it).
    void ShowSelectedImage(bool shown);

    // "ShopItemUnlocked3": 1 once weapon ITEMINDEX is owned.
    static std::string UnlockedKey(int itemIndex);
    // "ShopItem3AdsWatched": videos watched toward weapon ITEMINDEX.
    static std::string AdsWatchedKey(int itemIndex);

    DV_METHODS(ShopItem, dv::Behaviour, DV_METHOD(ShopItem, OnClickItem))

protected:
    void OnEnable() override;
    void Start() override;

private:
    void ShowVideoCount(int watched);
    void WatchVideoToUnlock();
    // Equipped and selected always go together, with the same weapon.
    static void SaveEquipped(int itemIndex);
};

}  // namespace QX
