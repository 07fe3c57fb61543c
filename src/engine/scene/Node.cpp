/*
 * Maintains the node tree: parenting, sibling order, activation, lookup and destruction. A parent
 * holds its children by shared_ptr and a child points back with a raw pointer, so both links have
 * to change together. Activity is cached in each node; RefreshActive recomputes it for a subtree
 * and then lets the affected components catch up. Hooks may alter the tree while it is being
 * walked, so state is settled before they run, and the loops around them go by index or over
 * separate lists.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/SceneTree.h"

namespace sprout {

// A template has no parent and is therefore inactive; SetParent hangs it in the tree, and it wakes
// there if the parent is active. The local shared_ptr owns it until the parent does.
Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
  const std::shared_ptr<Node> node = CreateTemplate(std::move(name));
  node->SetParent(parent);
  return node;
}

std::shared_ptr<Node> Node::CreateTemplate(std::string name) {
  return std::shared_ptr<Node>(new Node(std::move(name)));
}

Node::~Node() {
  // A child that is also held elsewhere outlives this node, and its raw pointer would dangle.
  for (const auto& child : _children) {
    child->_parent = nullptr;
  }
}

void Node::Destroy() {
  SceneTree::Get()._doomed.push_back(this);
}

void Node::DestroyNow() {
  if (IsDestroyed() || std::exchange(_dying, true)) return;
  SceneTree& tree = SceneTree::Get();
  // The graveyard's share keeps this node alive when Detach drops the parent's.
  tree._graveyard.push_back(shared_from_this());
  // _dying is set by now, so the subtree turns inactive here and its OnDisable hooks run before
  // Retire calls any OnDestroy.
  RefreshActive();

  // A hook may rescue a node by moving it elsewhere, or bring one in, so this goes on until it finds nothing new.
  std::vector<std::shared_ptr<Node>> nodes;
  // The last pass retires nothing and so runs no hook, which means that `nodes` matches the
  // subtree exactly when it is taken apart below.
  for (bool retiredAny = true; retiredAny;) {
    retiredAny = false;
    nodes.clear();
    CollectSubtree(nodes);
    for (const auto& node : nodes) {
      // An earlier hook in this pass may have moved the node out since it was collected.
      if (!node->IsWithin(*this)) continue;
      // By index, with no copy of the list: a hook that takes a component out of it makes this pass retire another,
      // and the pass after it finds any that was skipped.
      for (size_t index = 0; index < node->_components.size(); ++index) {
        if (node->_components[index]->_dying) continue;
        retiredAny = true;
        const std::shared_ptr<Component> component = node->_components[index];
        component->Retire();
      }
    }
  }

  const Ref<Node> parent = _parent;
  Detach();
  // Each node's components are buried last first, as one by one, but in a single move.
  for (auto& node : nodes) {
    for (auto component = node->_components.rbegin(); component != node->_components.rend(); ++component) {
      (*component)->_node = nullptr;
      (*component)->MarkDestroyed();
      tree._graveyard.push_back(std::move(*component));
    }
    node->_components.clear();
    node->_children.clear();
    node->_parent = nullptr;
    node->MarkDestroyed();
    tree._graveyard.push_back(std::move(node));
  }
  if (parent) parent->NotifyChildrenChanged();
}

void Node::KeepAcrossScenes() {
  _keptAcrossScenes = true;
  if (Parent()) SetParent(nullptr, Keep::WorldPose);
}

std::string Node::Path() const {
  const Ref<Node> parent = Parent();
  return parent ? parent->Path() + '/' + _name : _name;
}

void Node::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshActive();
  if (_parent) _parent->NotifyChildrenChanged();
}

// Every flag is set before any hook runs, so that each hook sees the whole subtree in its new state.
void Node::RefreshActive() {
  std::vector<std::shared_ptr<Component>> affected;
  const bool wasActive = _activeInHierarchy;
  SpreadActiveFlag(affected);
  if (_activeInHierarchy != wasActive) ++SceneTree::Get()._structureVersion;
  for (const auto& component : affected) {
    component->SyncWithNode();
  }
}

// Stops at a node whose flag does not change, since nothing below it can change either. When a
// parent is activated, a child with _activeSelf false stays inactive and its components are not
// gathered. Without a parent, only the scene root can be active.
void Node::SpreadActiveFlag(std::vector<std::shared_ptr<Component>>& affected) {
  const bool active = _activeSelf && !_dying && (_parent ? _parent->_activeInHierarchy : _isSceneRoot);
  if (active == _activeInHierarchy) return;
  _activeInHierarchy = active;
  affected.insert(affected.end(), _components.begin(), _components.end());
  for (const auto& child : _children) {
    child->SpreadActiveFlag(affected);
  }
}

Ref<Node> Node::Parent() const {
  // The scene root stays hidden: a node directly below it reports no parent.
  return _parent && !_parent->_isSceneRoot ? _parent : nullptr;
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
  // A parent that has died is a mistake, and throws; only one that was never given means the top of the scene.
  Node& target = parent.IsAssigned() ? *parent : *SceneTree::Get()._root;
  if (IsDestroyed()) throw DeadReference("moved a destroyed node");
  if (target.IsWithin(*this)) throw std::invalid_argument("a node cannot become its own descendant: " + Path());
  if (&target == _parent) return;

  // Detach drops the old parent's share, which may be the only one, so this keeps the node alive
  // until the new parent holds it.
  const std::shared_ptr<Node> self = Share();
  // Held as Refs, because the hooks below may destroy either parent before its turn to be
  // notified.
  const Ref<Node> oldParent = _parent;
  const Ref<Node> newParent = target;
  // Has to precede Detach, since the world pose is still measured through the old parent.
  if (keep == Keep::WorldPose) _placement = PlacementUnder(target);
  Detach();
  _parent = &target;
  target._children.push_back(self);
  // RefreshActive raises the version only when the flag changes, which a move between two active
  // parents does not cause.
  if (_activeInHierarchy) ++SceneTree::Get()._structureVersion;
  // Done before RefreshActive, so that a component which wakes there finds its node at the new
  // size.
  RefreshRect();

  // What is only now waking has no former parent to forget.
  const bool wasActive = _activeInHierarchy;
  RefreshActive();
  if (oldParent && wasActive) NotifyParentChanged();
  if (oldParent) oldParent->NotifyChildrenChanged();
  if (newParent) newParent->NotifyChildrenChanged();
}

void Node::Detach() {
  if (!_parent) return;
  std::erase_if(_parent->_children, [this](const auto& child) { return child.get() == this; });
  _parent = nullptr;
}

int Node::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  return int(std::ranges::find(siblings, this, &std::shared_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!_parent) return;
  const auto first = _parent->_children.begin();
  const int from = SiblingIndex();
  // The node is itself a child, so the upper bound is at least 0. INT32_MAX from SetAsLastSibling
  // comes down to the last index.
  const int to = std::clamp(index, 0, _parent->ChildCount() - 1);
  if (from == to) return;
  // Rotating shifts the nodes in between by one and keeps their order. In A B C D, moving A to 2
  // gives B C A D, and moving D to 1 gives A D B C.
  if (from < to) {
    std::rotate(first + from, first + from + 1, first + to + 1);
  } else {
    std::rotate(first + to, first + from, first + from + 1);
  }
  _parent->NotifyChildrenChanged();
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Ref<Node> Node::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Node*>(this);
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  const std::string_view rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
  if (name == ".") return Find(rest);
  // Going up from the top of the scene finds nothing, as Parent hides the root.
  if (name == "..") return Parent() ? _parent->Find(rest) : nullptr;
  for (const auto& child : _children) {
    if (child->_name != name) continue;
    // A failed match does not end the search: for "Window/Title", a first Window without a Title
    // gives way to the next child called Window.
    if (const Ref<Node> found = child->Find(rest)) return found;
  }
  return {};
}

// Searches all of one child's subtree before its next sibling, so a deep match under the first
// child wins over a second child of that name.
Ref<Node> Node::FindDescendant(std::string_view name) const {
  for (const auto& child : _children) {
    if (child->_name == name) return child;
    if (const Ref<Node> found = child->FindDescendant(name)) return found;
  }
  return {};
}

void Node::AddComponent(std::shared_ptr<Component> component, const RecordType& type) {
  if (IsDestroyed()) throw DeadReference("added a component to a destroyed node");
  component->_node = this;
  component->_type = &type;
  component->_instanceId = ++SceneTree::Get()._lastInstanceId;
  _components.push_back(component);
  // Comes last because Awake and OnEnable may run within this call, and they rely on the node,
  // type and id set above. On an inactive node neither runs.
  component->SyncWithNode();
}

void Node::CollectSubtree(std::vector<std::shared_ptr<Node>>& nodes) {
  nodes.push_back(Share());
  for (const auto& child : _children) {
    child->CollectSubtree(nodes);
  }
}

void Node::Notify(void (Component::*hook)()) {
  // Activity and length are read anew at each step, since a hook may deactivate the node or change
  // its components.
  for (size_t index = 0; _activeInHierarchy && index < _components.size(); ++index) {
    if (_components[index]->_awake) _components[index]->CallHook(hook);
  }
}

void Node::NotifyParentChanged() {
  Notify(&Component::OnParentChanged);
  for (size_t index = 0; _activeInHierarchy && index < _children.size(); ++index) {
    _children[index]->NotifyParentChanged();
  }
}

void Node::NotifyChildrenChanged() {
  if (!_activeInHierarchy) return;
  ++SceneTree::Get()._structureVersion;
  Notify(&Component::OnChildrenChanged);
}

}  // namespace sprout
