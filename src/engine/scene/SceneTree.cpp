/*
 * Keeps the scene under one root node and drives the components' hooks from the frame loop's
 * stages. Enlist files a component in the list of each hook it wants; Run walks one such list, and
 * runs the start list before any other, so that Start comes ahead of the frame hooks. What has
 * gathered in _doomed is destroyed in the Cleanup stage, and the graveyard is released after that.
 */
#include "engine/scene/SceneTree.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Singletons.h"

namespace sprout {

SceneTree& SceneTree::Get() {
  return Singletons::Get<SceneTree>();
}

SceneTree::SceneTree() : _root(Node::CreateTemplate("")) {
  _root->_isSceneRoot = true;
  _root->_activeInHierarchy = true;

  FrameLoop& loop = FrameLoop::Get();
  loop.On(FrameStage::FixedUpdate).Add(this, [this] { Run(_fixedUpdate); });
  loop.On(FrameStage::Update).Add(this, [this] { Run(_update); });
  loop.On(FrameStage::LateUpdate).Add(this, [this] { Run(_lateUpdate); });
  loop.On(FrameStage::Cleanup).Add(this, &SceneTree::DestroyDoomed);
}

SceneTree::~SceneTree() = default;

int SceneTree::CountNodes() const {
  int count = 0;
  _root->Walk(Search::IncludeInactive, [&](const Node& node) {
    count += !node._isSceneRoot;
    return true;
  });
  return count;
}

void SceneTree::ReplaceScene(std::string name, const Node* content) {
  // Walks a copy, since destroying a node may change _children under the loop.
  for (const auto& node : std::vector(_root->_children)) {
    if (!node->_keptAcrossScenes) node->DestroyNow();
  }
  _sceneName = std::move(name);
  if (!content) return;

  // Copied as a whole, so that the scene's nodes may refer to one another, and woken as a whole too.
  const std::shared_ptr<Node> copy = content->CloneAsTemplate();
  std::vector<std::shared_ptr<Component>> arrivals;
  for (const auto& node : std::exchange(copy->_children, {})) {
    node->_parent = _root.get();
    _root->_children.push_back(node);
    node->RefreshRect();
    node->SpreadActiveFlag(arrivals);
  }
  // Raised before any component is synced, so that code run by SyncWithNode already sees a new
  // version for the new tree.
  ++_structureVersion;
  for (const auto& component : arrivals) {
    component->SyncWithNode();
  }
}

void SceneTree::DestroyAll() {
  while (!_root->_children.empty()) {
    // The last child is looked up afresh each time, as a destruction may change the list.
    _root->_children.back()->DestroyNow();
  }
  DestroyDoomed();
}

void SceneTree::Enlist(Component& component) {
  for (HookList* list : {&_start, &_fixedUpdate, &_update, &_lateUpdate}) {
    // The bits in _listedHooks mirror membership, so enlisting twice adds no second entry. With
    // Start already listed, a component that wants Start and Update is added to _update alone.
    if (!(component._wantedHooks & list->Flag) || (component._listedHooks & list->Flag)) continue;
    component._listedHooks |= list->Flag;
    list->Members.push_back(component);
  }
}

void SceneTree::Run(HookList& list) {
  const bool starting = &list == &_start;
  if (!starting) Run(_start);

  // A component enabled during the walk waits for the next one, unless this is the walk that starts it.
  const size_t listedBefore = list.Members.size();
  for (size_t index = 0; index < (starting ? list.Members.size() : listedBefore); ++index) {
    Component* component = list.Members[index].Get();
    if (!component) continue;
    if (component->_running) {
      // The start bit goes before the call, so Start is not repeated, and the next line lets the
      // call through. In the other lists a component still waiting for Start is passed over but
      // stays listed.
      if (starting) component->_wantedHooks &= ~Component::StartHook;
      if (!(component->_wantedHooks & Component::StartHook)) component->CallHook(list.Function);
    }
    if (!component->_running || !(component->_wantedHooks & list.Flag)) {
      // Clearing the bit lets Enlist add the component again later. The entry is only blanked
      // here, because erasing it would shift the indexes of the walk.
      component->_listedHooks &= ~list.Flag;
      list.Members[index] = nullptr;
    }
  }
  std::erase_if(list.Members, [](const Ref<Component>& member) { return !member; });
}

void SceneTree::DestroyDoomed() {
  // By index, because a dying component may doom others.
  for (size_t index = 0; index < _doomed.size(); ++index) {
    // A copy, because _doomed may grow and move its elements while this one is destroyed.
    const Ref<Object> doomed = _doomed[index];
    if (const Ref<Node> node = doomed.As<Node>()) node->DestroyNow();
    if (const Ref<Component> component = doomed.As<Component>()) component->DestroyNow();
  }
  _doomed.clear();
  // The member is already empty when the old contents die, so a destructor that reaches _graveyard
  // does not touch the vector being torn down.
  std::exchange(_graveyard, {});
}

}  // namespace sprout
