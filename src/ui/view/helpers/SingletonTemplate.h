#pragma once

#include "engine/core/Singletons.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneTree.h"

namespace sprout {

// The base of a component of which there is one: that in the scene, or else one on a new node named after its class.
// Like everything in the scene it belongs to the main thread, so it takes no lock.
template <class T>
class SingletonTemplate : public Component {
 public:
  static Ref<T> Instance() {
    Ref<T>& instance = Singletons::Get<Stored>().Instance;
    if (!instance) instance = SceneTree::Get().FindComponent<T>();
    if (!instance) instance = Node::Create(std::string(TypeName<T>()))->AddComponent<T>();
    return instance;
  }

 private:
  struct Stored {
    Ref<T> Instance;
  };
};

}  // namespace sprout
