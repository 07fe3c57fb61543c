#pragma once

#include <string>

#include "engine/core/Singletons.h"
#include "engine/scene/SceneTree.h"

namespace sprout {

// Destroys every active T in the scene, and puts a new one on a node of its own.
template <class T>
Ref<T> CreateSoleComponent(std::string nodeName) {
  for (const Ref<T>& stray : SceneTree::Get().FindComponents<T>()) {
    stray->Component::Destroy();
  }
  return Node::Create(std::move(nodeName))->AddComponent<T>();
}

// The base of a manager that is a component on a node of its own, which outlives scenes. If that is destroyed, the
// next Instance makes another.
template <class T>
class MgrMonoBase : public Component {
 public:
  static Ref<T> Instance() {
    Stored& stored = Singletons::Get<Stored>();
    if (stored.Manager) return stored.Manager;

    const Ref<T> created = CreateSoleComponent<T>("Mgr:[" + std::string(TypeName<T>()) + "]");
    MgrMonoBase& manager = *created;
    manager.InitMgr();
    stored.Manager = created;
    manager.GetNode().KeepAcrossScenes();
    return manager.InstanceHock() ? created : nullptr;
  }

  // Whether there is a live one, without making it.
  static bool HasInstance() { return bool(Singletons::Get<Stored>().Manager); }

  // Does nothing: Instance()->Rouse() makes the manager at a chosen moment.
  void Rouse() {}

 protected:
  // Once, before the instance is stored, so it must not call Instance.
  virtual void InitMgr() = 0;
  // Asked only by the Instance that made the manager; false makes that one call answer with nothing.
  virtual bool InstanceHock() { return true; }

 private:
  struct Stored {
    Ref<T> Manager;
  };
};

// The same for a component that has no hooks.
template <class T>
class SingletonMonoBase {
 public:
  static Ref<T> Instance() {
    Ref<T>& instance = Singletons::Get<SingletonMonoBase>()._instance;
    if (!instance) {
      instance = CreateSoleComponent<T>("Mgr::" + std::string(TypeName<T>()));
      instance->GetNode().KeepAcrossScenes();
    }
    return instance;
  }

 private:
  Ref<T> _instance;
};

}  // namespace sprout
