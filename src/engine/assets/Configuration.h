#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/ContentError.h"
#include "engine/fields/TypeOf.h"

// Plain JSON by the field tables. Every reader throws ContentError, naming `fileName` and the line.
namespace sprout {

class Package;

inline constexpr std::string_view ConfigurationExtension = ".asset";
// The member in which a configuration names its registered type.
inline constexpr std::string_view ConfigurationTypeKey = "$type";

std::shared_ptr<Asset> ParseConfiguration(std::string_view json, const std::string& fileName, Package& package);
// Sets the members that `json` has, and leaves the others.
void OverrideConfiguration(Asset& asset, std::string_view json, const std::string& fileName, Package& package);

enum class UnknownMembers { Refuse, Skip };

void ReadPlainJson(const TypeInfo& type, void* value, std::string_view json, const std::string& fileName,
                   UnknownMembers unknown);
std::string WritePlainJson(const TypeInfo& type, const void* value);

// A record that is no asset. Absent members keep their defaults.
template <class T>
T ReadPlainJson(std::string_view json, const std::string& fileName, UnknownMembers unknown = UnknownMembers::Refuse) {
  T value{};
  ReadPlainJson(TypeOf<T>(), &value, json, fileName, unknown);
  return value;
}

// Indented, with every field under its authored name and enumerators by name.
template <class T>
std::string WritePlainJson(const T& value) {
  return WritePlainJson(TypeOf<T>(), &value);
}

}  // namespace sprout
