#pragma once

#include <optional>
#include <string>

namespace dv::test {

// Sets (or, given nothing, clears) one environment variable for a scope, then restores it.
class ScopedEnv {
public:
    ScopedEnv(std::string variable, const std::optional<std::string>& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Apply(const std::optional<std::string>& value) const;

    std::string name;
    std::optional<std::string> previous;
};

}  // namespace dv::test
