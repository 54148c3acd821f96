/*
 * Animates a row of child coins flying to a counter. OnEnable resets the counters and pops the
 * coins, then each coin goes through Hold, Fly, Land and Collect on its own chain of tweens,
 * started by the callback of the step before. The chains share three counters: index1 spaces the
 * take-offs and index2 decides when the whole object hides. Every step is purely visual; no money
 * is paid here.
 */
#include "game/frontend/CashCollectionControll.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/frontend/SaveCoinStartingPos.h"
#include "game/frontend/UiMotion.h"

namespace QX {

namespace {
constexpr float kPopScale = 2.0f;
}  // namespace

void CashCollectionControll::Describe(dv::FieldTable<CashCollectionControll>& f) {
    f.Add("index", &CashCollectionControll::index);
    f.Add("index1", &CashCollectionControll::index1);
    f.Add("index2", &CashCollectionControll::index2);
    f.Add("pricepercash", &CashCollectionControll::pricepercash);
    f.Add("totalCash", &CashCollectionControll::totalCash);
    f.Add("TargetPosition", &CashCollectionControll::TargetPosition);
    f.Add("Position2d", &CashCollectionControll::Position2d);
    f.Add("IsNotScaleUp", &CashCollectionControll::IsNotScaleUp);
    f.Add("temppos", &CashCollectionControll::temppos);
}

// Coins come in sibling order, which sets both their place in the stagger and their slot in
// restingSizes.
std::vector<dv::GameObject*> CashCollectionControll::Coins() const {
    std::vector<dv::GameObject*> coins;
    for (const dv::Transform* child : GetTransform().Children()) {
        coins.push_back(&child->GetGameObject());
    }
    return coins;
}

void CashCollectionControll::Awake() {
    // Sizes are taken once, before OnEnable first enlarges the coins. A child without a
    // RectTransform still gets an entry, to keep the later slots lined up with the sibling
    // indices.
    for (const dv::GameObject* coin : Coins()) {
        const auto* rect = coin->GetComponent<dv::RectTransform>();
        restingSizes.push_back(rect != nullptr ? rect->sizeDelta : dv::Vector2(1.0f));
    }
}

void CashCollectionControll::OnEnable() {
    // The object is shown again and again, and stale counts would delay the take-offs and miss the
    // moment to hide.
    index = 0;
    index1 = 0;
    index2 = 0;
    const std::vector<dv::GameObject*> coins = Coins();
    // A total of 100 over 8 coins gives 12.5 each; with no coins the division is skipped.
    pricepercash = coins.empty() ? 0.0f : totalCash / static_cast<float>(coins.size());
    const float pop = IsNotScaleUp ? 1.0f : kPopScale;
    for (dv::GameObject* coin : coins) ScaleCoin(*coin, pop, kPopSeconds);
    dv::Tween::DelayedCall(kStartDelay, [this] { StartHolds(); }).SetTarget(*this);
}

void CashCollectionControll::StartHolds() {
    const std::vector<dv::GameObject*> coins = Coins();
    for (std::size_t i = 0; i < coins.size(); ++i) Hold(*coins[i], static_cast<int>(i));
}

void CashCollectionControll::Hold(dv::GameObject& coin, int order) {
    coin.SetActive(true);
    ++index;
    const auto* resting = coin.GetComponent<SaveCoinStartingPos>();
    temppos = resting != nullptr ? resting->LocalPosition() : coin.GetTransform().LocalPosition();
    // The callback runs later, when the coin may be gone, so it carries a Ref that Fly can test.
    const dv::Ref<dv::GameObject> held(&coin);
    mySequence = dv::Tween::NewSequence();
    // Coin 3 waits 3 × 0.025 = 0.075 s here and as long again in Fly. With the start delay and the
    // hold that makes 0.01 + 0.075 + 0.35 + 0.075 = 0.51 s before it leaves.
    mySequence.AppendInterval(static_cast<float>(order) * kStagger)
        .Append(HoldCoin(coin, kHold))
        .AppendCallback([this, held] { Fly(held); })
        .SetTarget(*this);
}

void CashCollectionControll::Fly(const dv::Ref<dv::GameObject>& coin) {
    if (!coin) return;
    // The old value is wanted: the first coin to take off waits for nothing, the second for one
    // stagger.
    const int flownBefore = index1++;
    mySequence = dv::Tween::NewSequence();
    // The landing callback sits between flight and shrink, so the counter reacts on arrival and
    // does not wait out the shrink.
    mySequence.AppendInterval(static_cast<float>(flownBefore) * kStagger)
        .Append(MoveCoinToTarget(*coin, kFlight))
        .AppendCallback([this, coin] { Land(coin); })
        .Append(ScaleCoin(*coin, 1.0f, kShrinkSeconds))
        .SetTarget(*this);
}

void CashCollectionControll::Land(const dv::Ref<dv::GameObject>& coin) {
    dv::Transform* counter = TargetPosition ? TargetPosition->Parent() : nullptr;
    // With no counter to bump the coin is collected at once, so index2 still advances and the
    // object can hide.
    if (counter == nullptr) {
        Collect(coin);
        return;
    }
    // Set outright rather than multiplied, so landings that overlap do not build up the counter's
    // scale.
    counter->SetLocalScale(dv::Vector3(kCounterBump));
    // This tween runs on the counter, not on this object, so its callback checks that the object
    // still exists.
    const dv::Ref<CashCollectionControll> self(this);
    dv::Tween::Scale(*counter, dv::Vector3(1.0f), kCounterBumpSeconds).OnComplete([self, coin] {
        if (self) self->Collect(coin);
    });
}

void CashCollectionControll::Collect(const dv::Ref<dv::GameObject>& coin) {
    if (coin) {
        // Hidden before it is sent back, so the jump to the start is not seen.
        coin->SetActive(false);
        if (auto* resting = coin->GetComponent<SaveCoinStartingPos>()) resting->ReturnToStart();
    }
    ++index2;
    // The last coin lands after the animation hid; it still returns to its place then.
    const int count = static_cast<int>(Coins().size());
    // Eight coins hide the object at the seventh landing; a lone coin gives max(0, 1) = 1 and
    // hides it at its own. Testing for equality makes this happen once per show.
    if (index2 == std::max(count - 1, 1)) GetGameObject().SetActive(false);
}

dv::TweenHandle CashCollectionControll::ScaleCoin(dv::GameObject& coin, float scale,
                                                  float seconds) {
    if (auto* rect = coin.GetComponent<dv::RectTransform>()) {
        const std::size_t at = coin.GetTransform().SiblingIndex();
        // Scaling from the recorded size keeps scale 1 meaning the original: a coin 40 wide pops
        // to 80 and shrinks back to 40. A coin beyond the recorded ones uses its present size.
        const dv::Vector2 resting = at < restingSizes.size() ? restingSizes[at] : rect->sizeDelta;
        return UiMotion::ResizeTo(*rect, resting * scale, seconds);
    }
    return dv::Tween::Scale(coin.GetTransform(), dv::Vector3(scale), seconds);
}

dv::TweenHandle CashCollectionControll::HoldCoin(dv::GameObject& coin, float seconds) {
    if (auto* rect = coin.GetComponent<dv::RectTransform>()) {
        return UiMotion::MoveAnchoredTo(*rect, rect->anchoredPosition, seconds)
            .SetEase(dv::Ease::InSine);
    }
    dv::Transform& transform = coin.GetTransform();
    return dv::Tween::Move(transform, transform.Position(), seconds).SetEase(dv::Ease::InSine);
}

dv::TweenHandle CashCollectionControll::MoveCoinToTarget(dv::GameObject& coin, float seconds) {
    const auto* targetRect =
        TargetPosition ? TargetPosition->GetComponent<dv::RectTransform>() : nullptr;
    if (auto* rect = coin.GetComponent<dv::RectTransform>()) {
        // A UI coin flies to a screen position, which only a target with a RectTransform can give.
        // Holding for the same time instead keeps the landing, and with it the count, on schedule.
        if (targetRect == nullptr) {
            spdlog::warn("Flying coins '{}': no UI target to fly to; the coins land where they are",
                         GetGameObject().Name());
            return HoldCoin(coin, seconds);
        }
        return UiMotion::MoveTo(*rect, UiMotion::PivotOnScreen(*targetRect), seconds)
            .SetEase(dv::Ease::InSine);
    }
    if (!TargetPosition) return HoldCoin(coin, seconds);
    return dv::Tween::Move(coin.GetTransform(), TargetPosition->Position(), seconds)
        .SetEase(dv::Ease::InSine);
}

}  // namespace QX
