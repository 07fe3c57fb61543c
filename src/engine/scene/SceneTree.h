#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace sprout {

// Owns every node of the running game, calls their components' frame hooks and carries out Destroy.
class SceneTree : public Object {
 public:
  static SceneTree& Get();
  SceneTree();
  ~SceneTree() override;

  std::span<const std::shared_ptr<Node>> TopNodes() const { return _root->Children(); }
  // By its path from the top, active or not.
  Ref<Node> Find(std::string_view path) const { return _root->Find(path); }
  Ref<Node> FindByName(std::string_view name) const { return _root->FindDescendant(name); }
  template <class T>
  Ref<T> FindComponent(Search search = Search::ActiveOnly) const {
    return _root->GetComponentInChildren<T>(search);
  }
  template <class T>
  std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) const {
    return _root->GetComponentsInChildren<T>(search);
  }
  int CountNodes() const;

  // Differs whenever a node in the scene was added, removed, moved in the order, activated or deactivated, or a
  // component was enabled or disabled. Whoever keeps a flat list of the tree rebuilds it only then.
  uint64_t StructureVersion() const { return _structureVersion; }

  const std::string& SceneName() const { return _sceneName; }
  // Destroys every top node that is not kept across scenes, then brings in copies of the children of `content`.
  void ReplaceScene(std::string name, const Node* content = nullptr);
  // For shutdown: destroys every node, the newest first.
  void DestroyAll();

 private:
  friend class Component;
  friend class Node;

  struct HookList {
    Component::Hook Flag;
    void (Component::*Function)();
    std::vector<Ref<Component>> Members;
  };

  void Enlist(Component& component);
  void Run(HookList& list);
  void DestroyDoomed();

  std::shared_ptr<Node> _root;
  HookList _start{Component::StartHook, &Component::Start};
  HookList _fixedUpdate{Component::FixedUpdateHook, &Component::FixedUpdate};
  HookList _update{Component::UpdateHook, &Component::Update};
  HookList _lateUpdate{Component::LateUpdateHook, &Component::LateUpdate};
  std::vector<Ref<Object>> _doomed;
  // Keeps the memory of what was destroyed in this frame.
  std::vector<std::shared_ptr<Object>> _graveyard;
  std::string _sceneName;
  uint64_t _structureVersion = 1;
  int _lastInstanceId = 0;
};

}  // namespace sprout
