#pragma once

#include <functional>

#include "engine/fields/TypeOf.h"

namespace sprout {

// Chooses what a copied Ref points at, given what the original points at.
using ReferenceMap = std::function<Object*(Object*)>;

// Copies every listed field, and the records behind shared pointers too. Assets are shared, not copied.
void DeepCopy(const TypeInfo& type, void* target, const void* source, const ReferenceMap& remap = {});

template <class T>
T DeepCopy(const T& source) {
  T copy{};
  DeepCopy(TypeOf<T>(), &copy, &source);
  return copy;
}

}  // namespace sprout
