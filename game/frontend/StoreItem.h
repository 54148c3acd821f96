#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/profile/PackType.h"

namespace dv {
template <class T>
class FieldTable;
class Text;
}  // namespace dv

namespace QX {

struct Pack;

// One slot of the store, selling the pack currentPack: an advert-priced pack is earned by
// watching its number of rewarded videos, counted across visits and runs; packs priced in cash
// or gold are shown but not sold here. The 50-gold video button uses WatchVideo.
class StoreItem : public dv::Behaviour {
public:
    dv::Ref<dv::Text> price;   // the price, or for an advert-priced pack "watched/needed"
    dv::Ref<dv::Text> reward;  // the amount granted
    int index = 0;             // position of the shown pack in Controller::Packs
    PackType currentPack = PackType::Gold_1;
    dv::Ref<dv::GameObject> CollectedCoins;  // the flying coins started on a grant

    static constexpr int kGold50 = 50;

    static void Describe(dv::FieldTable<StoreItem>& f);

    // Shows pack _INDEX of Controller::Packs with the price text _PRICE and the amount VALUE,
    // and makes the slot's button buy it.
    void Show(int _index, const std::string& _price, float value);
    // The slot's button: a video toward an advert-priced pack.
    void OnBuy();
    // The 50-gold button: one video, 50 gold.
    void WatchVideo();

    // VALUE as the store writes amounts: 3 reads "3", 2.5 reads "2.5".
    static std::string DecimalText(float value);

    DV_METHODS(StoreItem, dv::Behaviour, DV_METHOD(StoreItem, OnBuy),
               DV_METHOD(StoreItem, WatchVideo))

private:
    // The last pack of Controller::Packs of type currentPack, or nullptr.
    const Pack* FindPack() const;
    void ShowAdCounter(const Pack& pack);
    static bool IsGoldPack(PackType type);
    // A finished video toward PACK: counts it and grants the pack on its last one; true when
    // granted.
    static bool CountVideo(const Pack& pack);
};

}  // namespace QX
