#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace sprout {

// The name of a class or enumeration as written in the source, without its namespaces.
template <class T>
constexpr std::string_view TypeName() {
  std::string_view name = __PRETTY_FUNCTION__;
  name.remove_prefix(name.find("T = ") + 4);
  name = name.substr(0, name.find_first_of(";]"));
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

// The same for a type known only at run time, such as that of a caught exception.
std::string TypeName(const std::type_info& type);

}  // namespace sprout
