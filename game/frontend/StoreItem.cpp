/*
 * Runs one store slot from display to payout. Show records the pack's position and hooks the
 * button to OnBuy; a tap finds the pack by type and asks the Controller for a rewarded video,
 * whose callback counts it and pays into MenuWallet once the price is reached. The running count
 * is kept by the Controller per pack type, not in the slot, so it does not depend on this object
 * staying alive.
 */
#include "game/frontend/StoreItem.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frontend/MenuWallet.h"
#include "game/frontend/SoundController.h"
#include "game/profile/Controller.h"

namespace QX {

namespace {

constexpr int kBuyClick = 5;
// IsGoldPack treats each type numbered up to this one as gold and the rest as cash, so the order
// of PackType decides which currency is paid.
constexpr int kLastGoldPack = static_cast<int>(PackType::Gold_6);

// VALUE cut to a whole number, kept inside an int.
int WholeAmount(float value) {
    // NaN and the infinities become 0 here, because converting them to int is undefined.
    if (!std::isfinite(value)) return 0;
    // The work is done in double because a float cannot hold 2147483647 exactly. The fraction is
    // dropped toward zero, so 2.9 gives 2 and -2.9 gives -2.
    const double whole = std::trunc(static_cast<double>(value));
    return static_cast<int>(std::clamp(whole, -2147483648.0, 2147483647.0));
}

}  // namespace

void StoreItem::Describe(dv::FieldTable<StoreItem>& f) {
    f.Add("price", &StoreItem::price);
    f.Add("reward", &StoreItem::reward);
    f.Add("index", &StoreItem::index);
    f.Add("currentPack", &StoreItem::currentPack);
    f.Add("CollectedCoins", &StoreItem::CollectedCoins);
}

std::string StoreItem::DecimalText(float value) {
    // The size limit keeps the cast to long long in range. Fractions, larger values and non-finite
    // ones are left to fmt.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15f) {
        return std::to_string(static_cast<long long>(value));
    }
    return fmt::format("{}", value);
}

void StoreItem::Show(int _index, const std::string& _price, float value) {
    index = _index;
    // The click listener tests this reference before using it, as the item may be gone when a
    // click arrives.
    const dv::Ref<StoreItem> self(this);
    if (auto* button = GetComponent<dv::Button>()) {
        button->OnClick().AddListener([self] {
            if (self) self->OnBuy();
        });
    }
    // Stays null without a Controller or with an index outside Packs; the slot then shows the
    // _price text it was given.
    const Pack* shown = nullptr;
    if (Controller::Instance && index >= 0 &&
        static_cast<std::size_t>(index) < Controller::Instance->Packs.size()) {
        shown = &Controller::Instance->Packs[static_cast<std::size_t>(index)];
    }
    if (shown != nullptr && shown->PriceType() == PriceType::Ad) {
        ShowAdCounter(*shown);
    } else if (price) {
        price->text = _price;
    }
    if (reward) reward->text = Controller::GetArrangeAmount(DecimalText(value));
}

// Reads Controller::Instance unchecked, so callers must have tested it. Two videos watched toward
// a price of 5 read "2/5".
void StoreItem::ShowAdCounter(const Pack& pack) {
    if (!price) return;
    price->text = std::to_string(Controller::Instance->GetAdCounter(pack.Type)) + "/" +
                  DecimalText(pack.Price);
}

// Goes by currentPack and not by index, so a slot's currentPack has to match the pack it shows.
// The result points into Packs and is good only while that list is unchanged.
const Pack* StoreItem::FindPack() const {
    const std::vector<Pack>& packs = Controller::Instance->Packs;
    for (auto pack = packs.rbegin(); pack != packs.rend(); ++pack) {
        if (pack->Type == currentPack) return &*pack;
    }
    return nullptr;
}

void StoreItem::OnBuy() {
    if (SoundController::Instance) SoundController::Instance->Click(kBuyClick);
    if (!Controller::Instance) {
        spdlog::error("StoreItem: no Controller to sell {}", PackTypeName(currentPack));
        return;
    }
    const Pack* found = FindPack();
    if (found == nullptr) return;
    // Cash- and gold-priced packs are not sold in this store.
    if (found->PriceType() != PriceType::Ad) return;
    // Copied because the video ends later, when a pointer into Packs might no longer hold.
    const Pack pack = *found;
    const dv::Ref<StoreItem> self(this);
    Controller::Instance->RewardedVideo(
        [self, pack](bool earned) {
            if (!earned || !Controller::Instance) return;
            // The video is counted and paid before self is tested, so a player whose slot has gone
            // meanwhile still gets the reward; only the coins and the label need the slot.
            const bool granted = CountVideo(pack);
            if (!self) return;
            if (granted && self->CollectedCoins) self->CollectedCoins->SetActive(true);
            self->ShowAdCounter(pack);
        },
        std::string(PackTypeName(currentPack)) + "Click_" + std::to_string(index));
}

bool StoreItem::CountVideo(const Pack& pack) {
    Controller& profile = *Controller::Instance;
    // With a price of 3 and 2 videos stored, this one makes 3, so the pack is paid and the counter
    // returns to 0. With none stored it makes 1, and the dialog asks for 2 more.
    const int counter = profile.GetAdCounter(pack.Type) + 1;
    profile.SetAdCounter(pack.Type, counter);
    const bool gold = IsGoldPack(pack.Type);
    // Compared with <= so that a fractional price is still reached: 2.5 is met by the third video.
    if (pack.Price <= static_cast<float>(counter)) {
        const int value = WholeAmount(pack.Value);
        if (gold) {
            MenuWallet::AddGold(value);
        } else {
            MenuWallet::AddCash(value);
        }
        profile.SetAdCounter(pack.Type, 0);
        return true;
    }
    const std::string left = DecimalText(pack.Price - static_cast<float>(counter));
    profile.ShowDialog(
        "Alert",
        "You just need to watch " + left + " more Ads to get " + (gold ? "Gold Pack" : "Cash Pack"),
        "CLAIM", {}, false);
    return false;
}

bool StoreItem::IsGoldPack(PackType type) {
    return static_cast<int>(type) <= kLastGoldPack;
}

// Pays on each earned video with no counter. The callback captures nothing from the slot, so it
// works even if the slot is gone.
void StoreItem::WatchVideo() {
    if (!Controller::Instance) {
        spdlog::error("StoreItem: no Controller to ask for a rewarded video");
        return;
    }
    Controller::Instance->RewardedVideo(
        [](bool earned) {
            if (earned) {
                MenuWallet::AddGold(kGold50);
            } else if (Controller::Instance) {
                Controller::Instance->ShowDialog(
                    "Alert", "Check your internet connection and try again .", "OK", {}, false);
            }
        },
        "Gold50");
}

}  // namespace QX
