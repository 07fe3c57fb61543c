/*
 * Describes both adapters as sequences by reaching the container inside them. ForEach and Build
 * must agree on the order: a queue goes front first, a stack top first, so that what one lists the
 * other rebuilds.
 */
#pragma once

#include <algorithm>
#include <queue>
#include <stack>

#include "engine/fields/TypeOf.h"

// Lets std::queue and std::stack be fields.
namespace sprout {
namespace detail {

// The standard adapters show their container only to a derived class.
template <class Adapter>
struct AdapterAccess : Adapter {
  // The pointer to member names c through the derived class but has a type of the base, so it
  // applies to a plain adapter that is no AdapterAccess.
  static auto& ContainerOf(const void* adapter) { return Cast<Adapter>(adapter).*&AdapterAccess::c; }
};

template <class Adapter, bool FromTheBack>
SequenceType DescribeAdapter() {
  using Access = AdapterAccess<Adapter>;
  auto type = DescribeCommon<SequenceType, Adapter>(TypeKind::Sequence);
  type.Element = ErasedTypeOf<typename Adapter::value_type>;
  type.Count = [](const void* value) -> size_t { return Cast<Adapter>(value).size(); };
  type.ForEach = [](const void* value, const std::function<void(const void*)>& visit) {
    const auto& elements = Access::ContainerOf(value);
    for (size_t index = 0; index < elements.size(); ++index) {
      visit(&elements[FromTheBack ? elements.size() - 1 - index : index]);
    }
  };
  type.Build = [](void* value, size_t count, const std::function<void(size_t, void*)>& fill) {
    auto& elements = Access::ContainerOf(value);
    TypeOf<typename Adapter::container_type>().Build(&elements, count, fill);
    // A stack listed from the top as 3, 2, 1 is filled in that order and reversed to 1, 2, 3, with
    // the top at the back again.
    if (FromTheBack) std::ranges::reverse(elements);
  };
  return type;
}

}  // namespace detail

template <class T>
struct TypeDescriber<std::queue<T>> {
  static SequenceType Describe() { return detail::DescribeAdapter<std::queue<T>, false>(); }
};

template <class T>
struct TypeDescriber<std::stack<T>> {
  static SequenceType Describe() { return detail::DescribeAdapter<std::stack<T>, true>(); }
};

}  // namespace sprout
