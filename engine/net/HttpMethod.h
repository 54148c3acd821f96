#pragma once

namespace dv {

// The HTTP verbs the game's services use.
enum class HttpMethod { Get, Post };

}  // namespace dv
