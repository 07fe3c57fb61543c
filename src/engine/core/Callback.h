#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace sprout {

// An owner and a function. Calling it does nothing when it is empty or its owner is gone; the owner's memory and the
// function's captures stay alive while it runs. Copying never allocates.
//
//   Callback<int> method{this, &Counter::Add};       // equal to any other made from the same two
//   Callback<> lambda{this, [this] { Refresh(); }};  // equal only to its own copies
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  // With no owner: for a function that captures nothing that can die.
  template <class Function>
    requires(!std::same_as<Function, Callback>) && std::invocable<Function&, Args...>
  Callback(Function function) : _target(std::make_shared<FunctionTarget<Function>>(std::move(function))) {}

  template <std::invocable<Args...> Function>
  Callback(const Object* owner, Function function)
      : _owner(owner), _target(std::make_shared<FunctionTarget<Function>>(std::move(function))) {}

  template <class Owner, class Class, class Method>
  Callback(Owner* owner, Method Class::* method)
      : _owner(owner), _target(std::make_shared<MethodTarget<Class, Method>>(owner, method)) {}

  // Whether calling it would run anything.
  explicit operator bool() const { return _target && (_owner || !_owner.IsAssigned()); }

  void operator()(Args... args) const {
    if (!*this) return;
    const std::shared_ptr<Target> target = _target;
    const std::shared_ptr<Object> pin = _owner ? _owner.GetObject()->weak_from_this().lock() : nullptr;
    target->Call(std::forward<Args>(args)...);
  }

  bool operator==(const Callback& other) const {
    return _target == other._target || (_target && other._target && _target->Equals(*other._target));
  }

  bool IsOwnedBy(const Object* owner) const { return owner && _owner.GetObject() == owner; }

 private:
  struct Target {
    virtual ~Target() = default;
    virtual void Call(Args... args) = 0;
    virtual bool Equals(const Target&) const { return false; }
  };

  template <class Function>
  struct FunctionTarget final : Target {
    explicit FunctionTarget(Function function) : Body(std::move(function)) {}
    void Call(Args... args) override { Body(std::forward<Args>(args)...); }
    bool Equals(const Target& other) const override {
      if constexpr (std::is_pointer_v<Function>) {
        const auto* same = dynamic_cast<const FunctionTarget*>(&other);
        return same && same->Body == Body;
      }
      return false;
    }
    Function Body;
  };

  template <class Class, class Method>
  struct MethodTarget final : Target {
    MethodTarget(Class* self, Method Class::* method) : Self(self), Body(method) {}
    void Call(Args... args) override { (Self->*Body)(std::forward<Args>(args)...); }
    bool Equals(const Target& other) const override {
      const auto* same = dynamic_cast<const MethodTarget*>(&other);
      return same && same->Self == Self && same->Body == Body;
    }
    Class* Self;
    Method Class::* Body;
  };

  UntypedRef _owner;
  std::shared_ptr<Target> _target;
};

// Calls a snapshot of its listeners in the order they were added. One that throws is logged and the rest still run.
template <class... Args>
class Signal {
 public:
  using Listener = Callback<Args...>;

  void Add(Listener listener) {
    Listeners& listeners = Edit();
    std::erase_if(listeners, [](const Listener& old) { return !old; });
    listeners.push_back(std::move(listener));
  }

  template <class Owner, class Function>
  void Add(Owner* owner, Function function) {
    Add(Listener(owner, std::move(function)));
  }

  // Removes every listener equal to this one.
  void Remove(const Listener& listener) { std::erase(Edit(), listener); }

  void RemoveOwnedBy(const Object* owner) {
    std::erase_if(Edit(), [owner](const Listener& listener) { return listener.IsOwnedBy(owner); });
  }

  void Clear() { _listeners.reset(); }

  bool HasListeners() const {
    return _listeners && std::ranges::any_of(*_listeners, [](const Listener& listener) { return bool(listener); });
  }

  void Emit(Args... args) const {
    const std::shared_ptr<const Listeners> snapshot = _listeners;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) {
      Guarded("a listener", [&] { listener(args...); });
    }
  }

 private:
  using Listeners = std::vector<Listener>;

  // The list is copied only when it changes during an Emit, so emitting allocates nothing.
  Listeners& Edit() {
    if (!_listeners) _listeners = std::make_shared<Listeners>();
    if (_listeners.use_count() > 1) _listeners = std::make_shared<Listeners>(*_listeners);
    return *_listeners;
  }

  std::shared_ptr<Listeners> _listeners;
};

}  // namespace sprout
