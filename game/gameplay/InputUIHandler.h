#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dv {
template <class T>
class FieldTable;
class Image;
class Text;
}  // namespace dv

namespace QX {

// The in-play HUD: magazine counter, reload bar and clicks, zoom event, warning, hurt flash.
class InputUIHandler : public dv::Behaviour {
public:
    using OnClickZoomButtonDelegate = std::function<void()>;
    static std::vector<OnClickZoomButtonDelegate> clickZoom;

    int bulletCount = 5;
    int startbulletCount = 5;
    dv::Ref<dv::Image> ReloadBar;
    dv::Ref<dv::Text> BulletCountText;
    dv::Ref<dv::GameObject> reloadObject;
    dv::Ref<dv::Image> HealthBar;
    dv::Ref<dv::GameObject> spotted;
    dv::Ref<dv::Image> PlayerHurtImage;
    float waitForReload = 0.0005f;

    static void Describe(dv::FieldTable<InputUIHandler>& f);

    void playerShot();
    void OnClickZoomButton();
    void Reload();
    void PlayerHurtImageIsActive();

    DV_METHODS(InputUIHandler, dv::Behaviour, DV_METHOD(InputUIHandler, playerShot),
               DV_METHOD(InputUIHandler, OnClickZoomButton),
               DV_METHOD(InputUIHandler, PlayerHurtImageIsActive))

protected:
    void Start() override;

private:
    dv::Routine ReloadRoutine();
    // Lowers the bar one step; true when it passed the next click mark.
    bool LowerReloadBar(int& clicksMade);
    void ShowBulletCount();
};

}  // namespace QX
