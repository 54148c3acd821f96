#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace dv {
class Text;
}

namespace dv::platform {

// The toast on the screen: a dark rounded box with one line of text near the bottom, above
// the game and its adverts, that hides itself after its real-time length.
class LocalToastView : public Behaviour {
public:
    // Above every canvas, adverts included: a toast may explain why an advert did not show.
    static constexpr int kSortingOrder = 32100;

    // Builds the view, hidden, on a root canvas object of its own.
    static LocalToastView& Create();

    // Shows TEXT for SECONDS of real time, replacing what shows.
    void Show(const std::string& text, double seconds);
    bool IsShowing() const;
    const std::string& ShownText() const;

protected:
    void Update() override;

private:
    void Build();

    Text* label = nullptr;
    double hideAt = 0.0;
};

}  // namespace dv::platform
