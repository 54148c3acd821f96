#pragma once

#include <string_view>

namespace dv {

// One named value of an enum that scene data may hold. An enum declares its names once, with a
// function found next to it by argument-dependent lookup:
//   enum class EnemyKind { Soldier, Hostage };
//   constexpr auto EnumNames(EnemyKind) {
//       return std::array{dv::EnumName<EnemyKind>{EnemyKind::Soldier, "Soldier"},
//                         dv::EnumName<EnemyKind>{EnemyKind::Hostage, "Hostage"}};
//   }
template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

}  // namespace dv
