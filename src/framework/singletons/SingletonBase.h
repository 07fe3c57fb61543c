#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Singletons.h"

namespace sprout {

// The base of a class that makes and sets up a shared service of another type, such as one controller for each of two
// layers. TBase is the deriving class.
template <class TInstance, class TBase>
class SingletonBase : public Object {
 public:
  static TInstance* Instance() {
    SingletonBase* baseObject = Singletons::Find<TBase>();
    if (!baseObject || !baseObject->_instance) {
      baseObject = &Singletons::Put(std::make_shared<TBase>());
      baseObject->_instance = baseObject->CreateInstance();
      baseObject->OnInit();
    }
    return baseObject->_instance.get();
  }

  // Whether it has been made, without making it.
  static bool HasInstance() {
    const SingletonBase* baseObject = Singletons::Find<TBase>();
    return baseObject && baseObject->_instance;
  }

 protected:
  // Gives up the instance, so that the next Instance starts afresh.
  static std::shared_ptr<TInstance> ReleaseInstance() {
    SingletonBase* baseObject = Singletons::Find<TBase>();
    return baseObject ? std::move(baseObject->_instance) : nullptr;
  }

  virtual std::shared_ptr<TInstance> CreateInstance() { return std::make_shared<TInstance>(); }
  // Once, after the instance is stored, so it may call Instance.
  virtual void OnInit() {}

 private:
  std::shared_ptr<TInstance> _instance;
};

}  // namespace sprout
