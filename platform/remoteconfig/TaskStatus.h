#pragma once

namespace dv::platform {

// How an asynchronous service step ended, as its continuation sees it.
enum class TaskStatus : int { Completed = 0, Faulted = 1 };

}  // namespace dv::platform
