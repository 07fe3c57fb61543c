#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

namespace sprout {

class Object;

namespace detail {

// Outlives its object for as long as a Ref points at it. Counted without atomics: objects belong to the main thread.
struct LifeCell {
  Object* Target = nullptr;
  int Holders = 0;
};

}  // namespace detail

// Anything that can be the target of a Ref or the owner of a Callback. One with member coroutines must be owned by a
// std::shared_ptr, through which they keep its memory alive.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  bool IsDestroyed() const { return _destroyed; }

 protected:
  // Makes every Ref test false from now on, although the memory may live on.
  void MarkDestroyed();

 private:
  friend class UntypedRef;

  mutable detail::LifeCell* _cell = nullptr;
  bool _destroyed = false;
};

// Thrown when an empty or dead Ref is used.
class DeadReference : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The part of Ref that does not depend on the target's type.
class UntypedRef {
 public:
  UntypedRef() = default;
  explicit UntypedRef(const Object* object);
  UntypedRef(const UntypedRef& other) : _cell(other._cell) {
    if (_cell) ++_cell->Holders;
  }
  UntypedRef(UntypedRef&& other) noexcept : _cell(std::exchange(other._cell, nullptr)) {}
  UntypedRef& operator=(UntypedRef other) noexcept {
    std::swap(_cell, other._cell);
    return *this;
  }
  ~UntypedRef() {
    if (_cell && --_cell->Holders == 0) delete _cell;
  }

  explicit operator bool() const { return GetObject() != nullptr; }
  Object* GetObject() const { return _cell ? _cell->Target : nullptr; }
  // Whether it was ever pointed at an object, be that alive or not.
  bool IsAssigned() const { return _cell != nullptr; }

 protected:
  Object& Require() const {
    Object* object = GetObject();
    if (!object) ThrowDead();
    return *object;
  }

 private:
  [[noreturn]] void ThrowDead() const;

  detail::LifeCell* _cell = nullptr;
};

// A weak handle that tests false once its object is destroyed. Using a dead one throws DeadReference.
// T may be incomplete where the Ref is only declared.
template <class T>
class Ref : public UntypedRef {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* object) : UntypedRef(object) {}
  template <class U>
    requires std::derived_from<U, Object> && std::derived_from<U, T>
  Ref(U& object) : UntypedRef(&object) {}
  template <std::derived_from<T> U>
  Ref(const std::shared_ptr<U>& object) : UntypedRef(object.get()) {}
  template <class U>
    requires(!std::same_as<U, T>) && std::derived_from<U, T>
  Ref(const Ref<U>& other) : UntypedRef(other) {}

  // Null when dead. Not to be stored or held across a wait.
  T* Get() const { return static_cast<T*>(GetObject()); }
  T* operator->() const { return static_cast<T*>(&Require()); }
  T& operator*() const { return static_cast<T&>(Require()); }

  // Empty unless the target is a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(GetObject());
  }

  // Dead and empty references are all equal.
  friend bool operator==(const Ref& left, const Ref& right) { return left.GetObject() == right.GetObject(); }
};

}  // namespace sprout
