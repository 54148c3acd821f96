#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/tween/SequenceHandle.h"

namespace dv {
template <class T>
class FieldTable;
class Transform;
}  // namespace dv

namespace QX {

// Flying coins: each time this object is shown its children, the coins, pop up, wait a moment
// one after another and fly to TargetPosition (a currency counter), which bumps as each lands.
// Coin i leaves 0.36 + 0.05 i seconds after the show and lands one second later; the object
// hides itself at the second-to-last landing and every coin returns to where it rested.
class CashCollectionControll : public dv::Behaviour {
public:
    static constexpr float kStartDelay = 0.01f;
    static constexpr float kStagger = 0.025f;  // between two coins, twice over: hold and flight
    static constexpr float kHold = 0.35f;
    static constexpr float kFlight = 1.0f;
    static constexpr float kPopSeconds = 0.5f;
    static constexpr float kShrinkSeconds = 1.0f;
    static constexpr float kCounterBump = 1.1f;
    static constexpr float kCounterBumpSeconds = 0.02f;

    int index = 0;   // coins whose hold began
    int index1 = 0;  // coins that took off
    int index2 = 0;  // coins that landed
    float pricepercash = 0.0f;
    float totalCash = 0.0f;
    dv::Ref<dv::Transform> TargetPosition;
    dv::Vector3 Position2d{0.0f};
    bool IsNotScaleUp = false;  // the coins pop to their own size instead of twice it
    dv::SequenceHandle mySequence;
    dv::Vector3 temppos{0.0f};

    static void Describe(dv::FieldTable<CashCollectionControll>& f);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::vector<dv::GameObject*> Coins() const;
    void StartHolds();
    void Hold(dv::GameObject& coin, int order);
    void Fly(const dv::Ref<dv::GameObject>& coin);
    void Land(const dv::Ref<dv::GameObject>& coin);
    void Collect(const dv::Ref<dv::GameObject>& coin);
    // COIN eased to SCALE times its resting size over SECONDS.
    dv::TweenHandle ScaleCoin(dv::GameObject& coin, float scale, float seconds);
    // COIN eased to where it is now (a timed hold), or to TargetPosition.
    dv::TweenHandle HoldCoin(dv::GameObject& coin, float seconds);
    dv::TweenHandle MoveCoinToTarget(dv::GameObject& coin, float seconds);

    // The UI coins' sizes as laid out, which scale 1 stands for.
    std::vector<dv::Vector2> restingSizes;
};

}  // namespace QX
