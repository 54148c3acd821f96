#pragma once

#include <optional>

#include "app/AppOptions.h"

namespace dv::app {

// Reads the command line. Without options to run (help, version, a mistake) it prints what is
// due and sets EXITCODE.
std::optional<AppOptions> ParseCommandLine(int argc, char** argv, int& exitCode);

}  // namespace dv::app
