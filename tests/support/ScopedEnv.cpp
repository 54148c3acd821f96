/*
 * Changes an environment variable for a scope and restores it.
 */
#include "tests/support/ScopedEnv.h"

#include <cstdlib>

namespace dv::test {

ScopedEnv::ScopedEnv(std::string variable, const std::optional<std::string>& value)
    : name(std::move(variable)) {
    // Copied before Apply, which may invalidate the pointer; a variable that was unset is unset
    // again afterwards.
    if (const char* old = std::getenv(name.c_str())) previous = old;
    Apply(value);
}

ScopedEnv::~ScopedEnv() {
    Apply(previous);
}

void ScopedEnv::Apply(const std::optional<std::string>& value) const {
    if (value)
        setenv(name.c_str(), value->c_str(), 1);
    else
        unsetenv(name.c_str());
}

}  // namespace dv::test
