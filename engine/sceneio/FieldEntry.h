#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace dv {

class ValueReader;

// One field of type T as scene data names it, with the code that reads a JSON value into it.
template <class T>
struct FieldEntry {
    std::string name;
    std::function<void(T& target, const nlohmann::json& value, ValueReader& reader)> read;
};

}  // namespace dv
