#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/fields/Fields.h"
#include "engine/flow/Routine.h"
#include "engine/scene/Node.h"

namespace sprout {

// A piece of behaviour or appearance on a node, which owns it. Its FIELDS are what a layout sets and a clone copies;
// they are written directly, before Awake. The engine catches and logs whatever a hook throws.
class Component : public Object {
 public:
  // Throws DeadReference once the component is destroyed.
  Node& GetNode() const { return *_node; }
  const RecordType& GetType() const { return *_type; }
  // The address that GetType's table describes.
  void* AsRecord() { return dynamic_cast<void*>(this); }
  // Unique in this run, and the same in every replay of it.
  int InstanceId() const { return _instanceId; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return _running; }

  // Removes it from its node at the end of the frame.
  void Destroy();
  void DestroyNow();

  // Runs the routine to its first wait. On an inactive node it does not run at all, and a warning is logged.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  template <class T>
  Ref<T> GetComponent() const {
    return GetNode().GetComponent<T>();
  }

 protected:
  // Once, as soon as the node is first active, whether or not the component is enabled.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the first Update.
  virtual void Start() {}
  virtual void OnDisable() {}
  // Only for a component that has woken.
  virtual void OnDestroy() {}

  // These three reach components that have woken, on active nodes.
  virtual void OnRectResized() {}
  // The node, or one of its ancestors, has a new parent.
  virtual void OnParentChanged() {}
  // A child came, went, changed its place among its siblings, or was activated or deactivated.
  virtual void OnChildrenChanged() {}

 private:
  friend class Node;
  friend class SceneTree;

  // Override these freely. They are private here because the defaults take the component off the frame's lists, so
  // that the thousands which do nothing cost nothing.
  virtual void FixedUpdate() { _wantedHooks &= ~FixedUpdateHook; }
  virtual void Update() { _wantedHooks &= ~UpdateHook; }
  virtual void LateUpdate() { _wantedHooks &= ~LateUpdateHook; }

  enum Hook : uint8_t { StartHook = 1, FixedUpdateHook = 2, UpdateHook = 4, LateUpdateHook = 8, AllHooks = 15 };

  // Calls whichever of Awake, OnEnable and OnDisable the state of the node now asks for.
  void SyncWithNode();
  void CallHook(void (Component::*hook)());
  // The two halves of being destroyed: the last hooks, while all around is still alive, and then the end of its Refs.
  void Retire();
  void Bury();

  Ref<Node> _node;
  const RecordType* _type = nullptr;
  std::vector<RoutineHandle> _routines;
  int _instanceId = 0;
  uint8_t _wantedHooks = AllHooks;
  uint8_t _listedHooks = 0;
  bool _enabled = true;
  bool _awake = false;
  bool _running = false;
  bool _dying = false;

  FIELDS(Component, _enabled)
};

}  // namespace sprout
