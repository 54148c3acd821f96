#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/frontend/TintedSprite.h"

namespace dv {
class Image;
class Text;
template <class T>
class FieldTable;
}  // namespace dv

namespace QX {

// One entry of the menu's level list: completed, current or locked by the saved level index.
// It only shows progress; no level is started from it.
class LevelsHandler : public dv::Behaviour {
public:
    int ID = 0;            // the level index of this entry, 0..9 as CurrentLevel
    int LockingValue = 0;  // CurrentLevel when the entry started
    dv::Ref<dv::Image> SelectedImage, LockImage, CompImg;
    dv::Ref<dv::Image> image;         // the entry's background
    TintedSprite Select, Lock, Comp;  // backgrounds: current, locked, completed
    // Optional caption: "LEVEL " and the number the entry's level shows in this pass of ten.
    dv::Ref<dv::Text> Label;

    static void Describe(dv::FieldTable<LevelsHandler>& f);

    // Shows the marks for LockingValue: completed below it, current at it, locked above.
    void Unlock();

protected:
    void Start() override;
};

}  // namespace QX
