/*
 * Handles one weapon card, from its lock to being equipped. OnEnable and Start load the card's
 * state from saved data; a tap then either equips an owned weapon or requests a video, and enough
 * videos end in SetItemUnlock, which the random unlock calls too. Equipping always saves first and
 * then tells the ShopController, which has every card redraw itself from the saved index. That
 * order matters, because SetUnselected reads the saved value and not the card's own flags.
 */
#include "game/frontend/ShopItem.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/SetActiveIfAlive.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/storage/SavedData.h"
#include "engine/ui/Text.h"
#include "game/frontend/ShopController.h"
#include "game/profile/Controller.h"

namespace QX {

using dv::SavedData;

namespace {

constexpr std::string_view kEquippedKey = "EquippedBasicItem";
constexpr std::string_view kSelectedKey = "SelectedBasicItem";

using dv::SetActive;

}  // namespace

void ShopItem::Describe(dv::FieldTable<ShopItem>& f) {
    f.Add("ItemIndex", &ShopItem::ItemIndex);
    f.Add("IsEquipped", &ShopItem::IsEquipped);
    f.Add("IsUnlocked", &ShopItem::IsUnlocked);
    f.Add("IsWatchVideoLock", &ShopItem::IsWatchVideoLock);
    f.Add("IsCashLock", &ShopItem::IsCashLock);
    f.Add("IsGoldLock", &ShopItem::IsGoldLock);
    f.Add("IsLevelLock", &ShopItem::IsLevelLock);
    f.Add("IsProgressionLock", &ShopItem::IsProgressionLock);
    f.Add("IsSelected", &ShopItem::IsSelected);
    f.Add("price", &ShopItem::price);
    f.Add("_shopController", &ShopItem::_shopController);
    f.Add("SelectedImage", &ShopItem::SelectedImage);
    f.Add("IconImage", &ShopItem::IconImage);
    f.Add("LockImage", &ShopItem::LockImage);
    f.Add("WatchVideoImage", &ShopItem::WatchVideoImage);
    f.Add("PriceParentObj", &ShopItem::PriceParentObj);
    f.Add("ObjModel", &ShopItem::ObjModel);
    f.Add("PriceText", &ShopItem::PriceText);
}

std::string ShopItem::UnlockedKey(int itemIndex) {
    return "ShopItemUnlocked" + std::to_string(itemIndex);
}

std::string ShopItem::AdsWatchedKey(int itemIndex) {
    return "ShopItem" + std::to_string(itemIndex) + "AdsWatched";
}

void ShopItem::OnEnable() {
    // A weapon already marked as owned, by scene data or earlier in this session, skips the
    // lookup, so saved data can only add ownership.
    if (!IsUnlocked) IsUnlocked = SavedData::GetInt(UnlockedKey(ItemIndex), 0) == 1;
    // The default is 0, so with nothing saved the card with ItemIndex 0 counts as equipped.
    IsEquipped = SavedData::GetInt(kEquippedKey, 0) == ItemIndex;
    if (IsUnlocked) {
        SetActive(IconImage, true);
    } else {
        SetActive(LockImage, true);
        if (IsWatchVideoLock) {
            SetActive(PriceParentObj, true);
            ShowVideoCount(SavedData::GetInt(AdsWatchedKey(ItemIndex), 0));
        }
    }
    if (IsEquipped) SetActive(SelectedImage, true);
    SetActive(ObjModel, IsEquipped);
}

void ShopItem::Start() {
    IsEquipped = SavedData::GetInt(kEquippedKey, 0) == ItemIndex;
    if (!IsEquipped) return;
    SetActive(SelectedImage, true);
    // Brings the selected index in line with the equipped one: with 3 equipped and 0 selected,
    // card 3 sets the selection to 3.
    SavedData::SetInt(kSelectedKey, ItemIndex);
    IsSelected = true;
}

void ShopItem::OnClickItem() {
    if (IsUnlocked) {
        // Saved before the controller is told, or the cards would redraw with the old selection.
        SaveEquipped(ItemIndex);
        if (_shopController) _shopController->OnClickShopItem();
        return;
    }
    // Weapons behind cash or gold open only through the random unlock.
    if (IsWatchVideoLock) WatchVideoToUnlock();
}

void ShopItem::WatchVideoToUnlock() {
    if (!Controller::Instance) {
        spdlog::error("ShopItem: no Controller to ask for a rewarded video");
        return;
    }
    // The index, count and price are copied here because the callback may run when the card no
    // longer exists.
    const int item = ItemIndex;
    const int watched = SavedData::GetInt(AdsWatchedKey(item), 0);
    const int needed = price;
    const dv::Ref<ShopItem> self(this);
    Controller::Instance->RewardedVideo(
        [self, item, watched, needed](bool earned) {
            if (!earned) return;
            // Counts on from the number read at the request. With a price of 3 and 2 already
            // watched, this gives 3 and unlocks the weapon; from 1 it gives 2 and only the label
            // changes.
            const int now = watched + 1;
            SavedData::SetInt(AdsWatchedKey(item), now);
            // In this case the weapon is only marked as owned, not equipped; a card with this
            // index finds the key at its next OnEnable.
            if (!self) {
                // The armoury went while the video played: the weapon is owned all the same.
                if (now >= needed) SavedData::SetInt(UnlockedKey(item), 1);
                return;
            }
            self->ShowVideoCount(SavedData::GetInt(AdsWatchedKey(item), 0));
            if (now < self->price) return;
            SetActive(self->PriceParentObj, false);
            self->SetItemUnlock();
        },
        "ShopItem" + std::to_string(item) + "Unlock");
}

void ShopItem::ShowVideoCount(int watched) {
    // One video of three reads "1/3".
    if (PriceText) PriceText->text = std::to_string(watched) + "/" + std::to_string(price);
}

void ShopItem::SetItemUnlock() {
    SavedData::SetInt(UnlockedKey(ItemIndex), 1);
    SetActive(LockImage, false);
    SetActive(IconImage, true);
    // Set before the controller is called, so the card already counts as owned and is no longer a
    // random unlock candidate.
    IsUnlocked = true;
    SaveEquipped(ItemIndex);
    if (_shopController) _shopController->OnClickShopItem();
}

void ShopItem::SetUnselected() {
    // Only the frame and the model follow the saved index; IsEquipped and IsSelected keep their
    // values.
    const bool selected = SavedData::GetInt(kSelectedKey, 0) == ItemIndex;
    SetActive(SelectedImage, selected);
    SetActive(ObjModel, selected);
}

bool ShopItem::IsRandomUnlockCandidate() const {
    // Video, level and progression locks do not make a card a candidate by themselves.
    return !IsUnlocked && (IsCashLock || IsGoldLock);
}

void ShopItem::ShowSelectedImage(bool shown) {
    SetActive(SelectedImage, shown);
}

void ShopItem::SaveEquipped(int itemIndex) {
    SavedData::SetInt(kEquippedKey, itemIndex);
    SavedData::SetInt(kSelectedKey, itemIndex);
}

}  // namespace QX
