#pragma once

#include <memory>

namespace sprout {

// Holds everything of which there is one per run of the game. Shutdown empties it, newest first, so that a process
// can start the game twice. Nothing else keeps mutable static state.
class Singletons {
 public:
  // The one T, made on first use by its default constructor.
  template <class T>
  static T& Get() {
    if (T* existing = Find<T>()) return *existing;
    return Put(std::make_shared<T>());
  }

  // Null when there is none yet, or none any more.
  template <class T>
  static T* Find() {
    return static_cast<T*>(_slot<T>);
  }

  // Makes `instance` the one T: the way to choose an implementation of an interface.
  template <class T>
  static T& Put(std::shared_ptr<T> instance) {
    T& result = *instance;
    Store(_slot<T>, std::move(instance));
    return result;
  }

  static void Clear();

 private:
  static void Store(void*& slot, std::shared_ptr<void> instance);

  template <class T>
  static inline void* _slot = nullptr;
};

}  // namespace sprout
