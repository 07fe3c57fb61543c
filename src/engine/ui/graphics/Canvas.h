#pragma once

#include <optional>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace sprout {

// Has the graphics below it drawn; disabled, it hides them. A root canvas, one with no other above it, keeps its node
// the size of the screen. Within a layer, canvases are drawn by sort order and then in the order of the scene.
class Canvas : public Component {
 public:
  // The outermost canvas at or above the node; empty when there is none.
  static Ref<Canvas> RootOf(const Node& node);
  bool IsRoot() const;

  // These count only on a root canvas. A camera, if one is named, takes the place of the layer's.
  DrawLayer Layer() const { return _layer; }
  void SetLayer(DrawLayer layer);
  void SetCamera(Ref<Camera> camera);
  // The one that draws it: empty for the overlay and for a layer that has none.
  Ref<Camera> GetCamera() const;

  int SortOrder() const { return _sortOrder; }
  void SetSortOrder(int sortOrder);
  // Makes a nested canvas take its own place among the root canvases, free of the masks above it.
  bool OverridesSorting() const { return _overridesSorting; }
  void SetOverridesSorting(bool overrides);

 protected:
  void Awake() override;
  void OnEnable() override { FitToScreen(); }
  void OnParentChanged() override { FitToScreen(); }

 private:
  void FitToScreen();

  DrawLayer _layer = DrawLayer::Ui;
  Ref<Camera> _camera;
  int _sortOrder = 0;
  bool _overridesSorting = false;

  FIELDS_DERIVED(Canvas, Component, _layer, _camera, _sortOrder, _overridesSorting)
};

// The view through which the node is seen: that of its canvas's camera, or outside any canvas the game camera's.
CameraView ViewOf(const Node& node);
// Where the node's pivot, or another point of its space, is on the screen.
Vec2 LocalToScreen(const Node& node, Vec3 localPoint = Vec3(0));
// The point of the node's plane that is seen there; nothing for a node that is edge-on or scaled to nothing.
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint);
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint, const CameraView& view);
bool ContainsScreenPoint(const Node& node, Vec2 screenPoint);
// The upright box around the node's rectangle.
Rect ScreenBounds(const Node& node);
// The upright box in the world around a rectangle of the node's space.
Rect WorldBounds(const Node& node, const Rect& localRect);

}  // namespace sprout
