#pragma once

#include <string>

#include "platform/remoteconfig/ValueSource.h"

namespace dv::platform {

// One remote-configuration value. Values are held as text, as the service delivers them, and
// converted when read: a conversion that does not apply answers 0, 0.0 or false.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source);

    const std::string& AsString() const { return text; }
    // Integers as written ("4", "-12"); decimals truncated toward zero ("4.7" gives 4).
    long long AsLong() const;
    double AsDouble() const;
    // True for "true", "t", "yes", "y", "on", "1" in any case; false for everything else.
    bool AsBool() const;
    ValueSource Source() const { return source; }

private:
    std::string text;
    ValueSource source = ValueSource::Static;
};

}  // namespace dv::platform
