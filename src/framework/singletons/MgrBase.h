#pragma once

#include "engine/core/Object.h"
#include "engine/core/Singletons.h"

namespace sprout {

// The base of a plain manager: made at the first Instance, and alive until the game shuts down.
template <class T>
class MgrBase : public Object {
 public:
  // Empty while InstanceHook answers false.
  static Ref<T> Instance() {
    MgrBase* manager = Singletons::Find<T>();
    if (!manager) {
      manager = &Singletons::Get<T>();
      manager->OnCreateMge();
    }
    return manager->InstanceHook() ? static_cast<T*>(manager) : nullptr;
  }

  // Whether it has been made, without making it.
  static bool HasInstance() { return Singletons::Find<T>() != nullptr; }

  // Does nothing: Instance()->Rouse() makes the manager at a chosen moment.
  void Rouse() {}

 protected:
  MgrBase() = default;

  // Once, after the instance is stored, so it may call Instance.
  virtual void OnCreateMge() = 0;
  // Asked at every Instance.
  virtual bool InstanceHook() { return true; }
};

}  // namespace sprout
