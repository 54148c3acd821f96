#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dv {
template <class T>
class FieldTable;
class Text;
}  // namespace dv

namespace QX {

// Older level buttons that load levels by build index.
class ButtonManager : public dv::Behaviour {
public:
    int levelShowNo = 1;
    int levelNo = 0;
    std::vector<dv::Ref<dv::Text>> levelText;  // two labels

    static void Describe(dv::FieldTable<ButtonManager>& f);

    void NextLevel();
    void Restart();
    void PrivacyPolicy();

    DV_METHODS(ButtonManager, dv::Behaviour, DV_METHOD(ButtonManager, NextLevel),
               DV_METHOD(ButtonManager, Restart), DV_METHOD(ButtonManager, PrivacyPolicy))

protected:
    void Start() override;
};

}  // namespace QX
