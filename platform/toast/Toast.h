#pragma once

#include <string_view>

namespace dv::platform {

// A short message at the bottom of the screen that goes away on its own.
class Toast {
public:
    enum class Length { Short, Long };  // about 2 s and 3.5 s

    virtual ~Toast() = default;

    // Shows TEXT over everything, replacing a toast still on screen.
    virtual void Show(std::string_view text, Length length = Length::Short) = 0;
};

}  // namespace dv::platform
