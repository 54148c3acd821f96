#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"

namespace dv {
template <class T>
class FieldTable;
}  // namespace dv

namespace QX {

// On each flying coin: remembers where the coin rests, and rings and buzzes as the coin is
// collected (hidden). A UI coin's position is its anchoredPosition (z 0), any other its local
// position.
class SaveCoinStartingPos : public dv::Behaviour {
public:
    static constexpr float kVibrationMilliseconds = 3.0f;

    dv::Vector3 StaringPos{0.0f};

    static void Describe(dv::FieldTable<SaveCoinStartingPos>& f);

    // Puts the coin back at StaringPos.
    void ReturnToStart();
    // Where the coin is now, in the terms of StaringPos.
    dv::Vector3 LocalPosition() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetLocalPosition(const dv::Vector3& position);
};

}  // namespace QX
