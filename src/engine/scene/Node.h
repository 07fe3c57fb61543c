#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat3x3.hpp>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/fields/TypeOf.h"

namespace sprout {

class Component;

// Whether a search looks at inactive nodes too.
enum class Search { ActiveOnly, IncludeInactive };

// What re-parenting leaves unchanged.
enum class Keep { LocalPose, WorldPose };

// A node's rectangle and pose within its parent, in canvas units with y up.
//
// The anchors are fractions of the parent's rectangle. The node's size is the distance between them plus SizeDelta, and
// its pivot (a fraction of its own rectangle, and its origin) lies AnchoredPosition away from the same fraction of the
// anchored area.
struct Placement {
  Vec2 AnchorMin{0.5f};
  Vec2 AnchorMax{0.5f};
  Vec2 Pivot{0.5f};
  Vec2 AnchoredPosition{0};
  Vec2 SizeDelta{0};
  float Z = 0;
  // Degrees, applied about z, then x, then y. A positive z turns counter-clockwise.
  Vec3 EulerAngles{0};
  Vec3 Scale{1};

  // Covers the parent exactly.
  static Placement Fill() { return {.AnchorMin = Vec2(0), .AnchorMax = Vec2(1)}; }
  bool operator==(const Placement&) const = default;
};

// One element of the scene: a name, a rectangle with a 3D pose, children and components. Its parent owns it.
// The memory of a destroyed node lasts to the end of the frame, so a reference obtained in a frame is safe in it.
class Node final : public Object {
 public:
  // A new active node under `parent`, or at the top of the scene.
  static Ref<Node> Create(std::string name, Ref<Node> parent = {});
  // A node outside the scene, owned by the caller. Nothing in it ever wakes: it is there to be cloned.
  static std::shared_ptr<Node> CreateTemplate(std::string name);
  ~Node() override;

  // A copy of this subtree under `parent`, or at the top of the scene, with the same name and placement. References
  // within the subtree point into the copy. It wakes once it is whole.
  Ref<Node> Clone(Ref<Node> parent = {}) const;
  // The same, outside the scene.
  std::shared_ptr<Node> CloneAsTemplate() const;

  // Destroys the subtree at the end of the frame.
  void Destroy();
  void DestroyNow();
  // Moves the node to the top of the scene and spares it when another scene is loaded.
  void KeepAcrossScenes();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // The names from the top of the scene down to here, joined by '/'.
  std::string Path() const;

  bool IsActiveSelf() const { return _activeSelf; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // Hierarchy. A node at the top of the scene has no parent.
  Ref<Node> Parent() const;
  // Makes it the last child. Throws std::invalid_argument if `parent` is this node or lies below it.
  void SetParent(Ref<Node> parent, Keep keep = Keep::LocalPose);
  // Invalidated by any change to the children: walk by index, or over a copy, when calling foreign code.
  std::span<const std::shared_ptr<Node>> Children() const { return _children; }
  int ChildCount() const { return int(_children.size()); }
  Ref<Node> Child(int index) const { return _children.at(index); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
  // True also for the node itself.
  bool IsWithin(const Node& ancestor) const;
  // By a path such as "Window/Title" or "../Close", active or not. The empty path is the node itself.
  Ref<Node> Find(std::string_view path) const;
  // The first of that name anywhere below, depth first, active or not.
  Ref<Node> FindDescendant(std::string_view name) const;

  // Components.
  template <class T>
  Ref<T> AddComponent() {
    const auto component = std::make_shared<T>();
    AddComponent(component, TypeOf<T>());
    return component;
  }
  // `type` describes the component's own class.
  void AddComponent(std::shared_ptr<Component> component, const RecordType& type);
  std::span<const std::shared_ptr<Component>> Components() const { return _components; }

  template <class T>
  Ref<T> GetComponent() const {
    return FindComponent<T>();
  }
  // A plain pointer, which also serves for interfaces that are not components. Not to be stored.
  template <class T>
  T* FindComponent() const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  Ref<T> GetOrAddComponent() {
    const Ref<T> existing = GetComponent<T>();
    return existing ? existing : AddComponent<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    CollectComponents(found);
    return found;
  }
  // These three begin with the node itself, active or not.
  template <class T>
  Ref<T> GetComponentInParent() const {
    for (const Node* node = this; node; node = node->_parent) {
      if (T* match = node->FindComponent<T>()) return match;
    }
    return {};
  }
  template <class T>
  Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
    T* match = nullptr;
    Walk(search, [&](const Node& node) { return !(match = node.FindComponent<T>()); });
    return match;
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
    std::vector<Ref<T>> found;
    Walk(search, [&](const Node& node) {
      node.CollectComponents(found);
      return true;
    });
    return found;
  }

  // The rectangle. Every value is up to date as soon as a setter returns, in the whole subtree.
  const Placement& GetPlacement() const { return _placement; }
  void SetPlacement(const Placement& placement);
  Vec2 AnchorMin() const { return _placement.AnchorMin; }
  Vec2 AnchorMax() const { return _placement.AnchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return _placement.Pivot; }
  void SetPivot(Vec2 pivot);
  Vec2 AnchoredPosition() const { return _placement.AnchoredPosition; }
  void SetAnchoredPosition(Vec2 position);
  Vec2 SizeDelta() const { return _placement.SizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  Vec2 Size() const { return _size; }
  // Whatever the anchors.
  void SetSize(Vec2 size);
  // In the node's own space, whose origin is the pivot.
  Rect LocalRect() const { return {-_size * _placement.Pivot, _size * (1.0f - _placement.Pivot)}; }

  // The pose, from the parent's pivot.
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  Vec3 LocalEulerAngles() const { return _placement.EulerAngles; }
  void SetLocalEulerAngles(Vec3 degrees);
  Vec3 LocalScale() const { return _placement.Scale; }
  void SetLocalScale(Vec3 scale);

  // The pose in the world, which is measured in canvas units too.
  Vec3 WorldPosition() const { return WorldMatrix()[3]; }
  void SetWorldPosition(Vec3 position);
  Vec3 WorldEulerAngles() const;
  void SetWorldEulerAngles(Vec3 degrees);
  // The product of the scales down to here.
  Vec3 WorldScale() const;
  // Where the node's z axis points: away from the viewer while it is not turned.
  Vec3 Forward() const;
  const Mat4& WorldMatrix() const {
    if (_worldIsStale) UpdateWorldMatrix();
    return _worldMatrix;
  }
  // Differs whenever WorldMatrix or LocalRect may differ.
  uint32_t PoseVersion() const {
    if (_worldIsStale) UpdateWorldMatrix();
    return _poseVersion;
  }
  Vec3 LocalToWorld(Vec3 point) const { return WorldMatrix() * Vec4(point, 1); }
  // Gives the origin for a node that is scaled to nothing.
  Vec3 WorldToLocal(Vec3 point) const;
  // Lower left, upper left, upper right, lower right.
  std::array<Vec3, 4> WorldCorners() const;

 private:
  friend class Component;
  friend class SceneTree;

  explicit Node(std::string name) : _name(std::move(name)) {}

  template <class T>
  void CollectComponents(std::vector<Ref<T>>& found) const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
  }
  // Depth first, until `visit` answers false.
  template <class Visit>
  bool Walk(Search search, const Visit& visit) const {
    if (!visit(*this)) return false;
    for (const auto& child : _children) {
      if ((child->_activeSelf || search == Search::IncludeInactive) && !child->Walk(search, visit)) return false;
    }
    return true;
  }

  std::shared_ptr<Node> Share() { return std::static_pointer_cast<Node>(shared_from_this()); }
  void Detach();
  void RefreshActive();
  void SpreadActiveFlag(std::vector<std::shared_ptr<Component>>& affected);
  void CollectSubtree(std::vector<std::shared_ptr<Node>>& nodes);
  void Notify(void (Component::*hook)());
  void NotifyParentChanged();
  void NotifyChildrenChanged();

  Rect ParentRect() const { return _parent ? _parent->LocalRect() : Rect(); }
  Placement PlacementUnder(const Node& parent) const;
  glm::mat3 WorldRotation() const;
  void RefreshRect();
  void SpreadSize();
  void NotifyResized();
  void InvalidateWorld();
  void UpdateWorldMatrix() const;

  std::string _name;
  Node* _parent = nullptr;
  std::vector<std::shared_ptr<Node>> _children;
  std::vector<std::shared_ptr<Component>> _components;
  Placement _placement;
  Vec2 _size{0};
  mutable Mat4 _worldMatrix{1};
  mutable uint32_t _poseVersion = 0;
  mutable bool _worldIsStale = true;
  bool _resizeUntold = false;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _isSceneRoot = false;
  bool _keptAcrossScenes = false;
  bool _dying = false;
};

}  // namespace sprout
