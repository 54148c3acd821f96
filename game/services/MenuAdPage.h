#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/services/PromoSection.h"

namespace dv {
template <class T>
class FieldTable;
class GameObject;
class Image;
}  // namespace dv

namespace QX {

// The full-screen promotion page: one promoted game's image, which opens its store link when
// tapped, and a close button. Switched off until the feed's images are ready; its routines run
// on whoever opens it (the XMLReader, the AdManager), since a switched-off page runs none.
class MenuAdPage : public dv::Behaviour {
public:
    // The newest page to wake.
    static dv::Ref<MenuAdPage> instance;

    dv::Ref<dv::Image> MenuAdImg;
    dv::Ref<dv::GameObject> CloseBtn;
    bool portraitloaded = false;
    bool iconLoaded = false;
    bool LandscapeLoaded = false;
    std::string url;  // the store link of the image on show

    static void Describe(dv::FieldTable<MenuAdPage>& f);

    // Shows a random promotion image and opens the page 3 s later.
    dv::Routine LoadImg();
    // The same, opening the page 0.2 s later.
    dv::Routine ShowAdInGamea();
    // Opens url in the browser (the store page of the game on show).
    void Openad();
    // Hides the page.
    void Close();
    // The images of SECTION are ready.
    void SetImagesReady(PromoSection section);

    const dv::MethodTable& Methods() const override;

protected:
    void Awake() override;

private:
    // Picks the promoted game to show, then opens the page after DELAY seconds.
    dv::Routine OpenAfter(float delay);
    // Puts a random showable entry of the promotion lists on the page; false when none is.
    bool ShowRandomEntry();
};

}  // namespace QX
