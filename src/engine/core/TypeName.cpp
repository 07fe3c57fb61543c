/*
 * Demangles a run-time type name and strips its scopes.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace sprout {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  const std::string_view name = full ? full.get() : type.name();
  // Searching back from the first "<" leaves template arguments whole: "a::B<c::D>" gives
  // "B<c::D>".
  const size_t scope = name.rfind("::", name.find('<'));
  return std::string(scope == std::string_view::npos ? name : name.substr(scope + 2));
}

}  // namespace sprout
