#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dv {
template <class T>
class FieldTable;
class Image;
}  // namespace dv

namespace QX {

// A small icon of a random promoted game; a tap opens its store link. Each time it is switched
// on it picks afresh, and it switches itself off while the icon images are not ready.
class ShowInGameIcon : public dv::Behaviour {
public:
    std::string loadedsprite;  // the sprite on show
    std::string loadedlink;    // its store link
    dv::Ref<dv::Image> thisimage;

    static void Describe(dv::FieldTable<ShowInGameIcon>& f);

    // Opens loadedlink in the browser.
    void OnButtonClick();

    const dv::MethodTable& Methods() const override;

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace QX
