#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/fields/Fields.h"

// Records in MessagePack, through their field tables. A record is a map of its fields' names to their values, in the
// order of FIELDS, or in the positional layout an array of its values in that order; a null pointer or an empty
// optional is nil. Integers take their shortest form, a float is always a float32 and a double a float64, and texts are
// str.
//
// Reading matches keys by their bytes, skips a pair whose key the record does not have, and leaves a missing field at
// its default. Nil empties a text, container or record held by value. An integer field takes any integer that fits,
// and a float field a float32, a float64 or an integer. Anything else, a key repeated in a map, or bytes after the
// value, throws MessagePackError. A positional record takes its fields by place: elements past the last field are
// skipped, whatever they are, and fields past the last element keep their defaults.
namespace sprout::MessagePack {

class MessagePackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Layout { Named, Positional };

std::string Write(const TypeInfo& type, const void* value, Layout layout = Layout::Named);
void Read(std::string_view bytes, const TypeInfo& type, void* value, Layout layout = Layout::Named);

template <class T>
std::string Pack(const T& value, Layout layout = Layout::Named) {
  return Write(TypeOf<T>(), &value, layout);
}

template <class T>
T Unpack(std::string_view bytes, Layout layout = Layout::Named) {
  T value{};
  Read(bytes, TypeOf<T>(), &value, layout);
  return value;
}

}  // namespace sprout::MessagePack
