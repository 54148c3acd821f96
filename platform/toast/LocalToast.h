#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "platform/toast/Toast.h"

namespace dv::platform {

class LocalToastView;

// Toasts drawn by the game's UI: the text near the bottom of the screen for about 2 s (short)
// or 3.5 s (long) of real time, through the game's pause, and written to the log at info.
// Main thread only; draws only while an engine runs (it is logged either way).
class LocalToast : public Toast {
public:
    static constexpr double kShortSeconds = 2.0;
    static constexpr double kLongSeconds = 3.5;

    LocalToast() = default;
    ~LocalToast() override;
    LocalToast(const LocalToast&) = delete;
    LocalToast& operator=(const LocalToast&) = delete;

    void Show(std::string_view text, Length length = Length::Short) override;

    // Reads for tests: a toast is on the screen, and its text.
    bool IsShowing() const;
    std::string ShownText() const;

private:
    Ref<LocalToastView> view;
};

}  // namespace dv::platform
