/*
 * Finds the canvas and camera through which a node is seen, keeps root canvases as large as their
 * view, and converts points between a node's space, the world and the screen. A node's view is
 * that of its outermost canvas, so the layer and camera of a nested one play no part in it.
 * Changes that bear on the order of drawing invalidate the renderer's order.
 */
#include "engine/ui/graphics/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"

namespace sprout {
namespace {

// Of the area that a unit square of the node covers in the world.
constexpr float SmallestArea = 1e-6f;

}  // namespace

Ref<Canvas> Canvas::RootOf(const Node& node) {
  Canvas* root = nullptr;
  for (const Node* ancestor = &node; ancestor; ancestor = ancestor->Parent().Get()) {
    // Overwritten at each canvas on the way up, so the outermost one is left at the end.
    if (Canvas* canvas = ancestor->FindComponent<Canvas>()) root = canvas;
  }
  return root;
}

bool Canvas::IsRoot() const {
  return RootOf(GetNode()).Get() == this;
}

void Canvas::SetLayer(DrawLayer layer) {
  _layer = layer;
  Renderer::Get().InvalidateOrder();
}

void Canvas::SetCamera(Ref<Camera> camera) {
  _camera = std::move(camera);
  Renderer::Get().InvalidateOrder();
  FitToScreen();
}

Ref<Camera> Canvas::GetCamera() const {
  const Ref<Canvas> root = RootOf(GetNode());
  return root->_camera ? root->_camera : Camera::Find(root->_layer);
}

void Canvas::SetSortOrder(int sortOrder) {
  // The exchange yields the old value, so setting the same number again does not invalidate the
  // order.
  if (std::exchange(_sortOrder, sortOrder) != sortOrder) Renderer::Get().InvalidateOrder();
}

void Canvas::SetOverridesSorting(bool overrides) {
  if (std::exchange(_overridesSorting, overrides) != overrides) Renderer::Get().InvalidateOrder();
}

void Canvas::Awake() {
  Renderer::Get().InvalidateOrder();
  Screen::Get().Resized.Add(this, &Canvas::FitToScreen);
}

void Canvas::FitToScreen() {
  // A change of parent can turn a nested canvas into a root one or back, so this is asked afresh
  // at each call.
  if (IsRoot()) GetNode().SetSize(_camera ? _camera->View().Size : Screen::Get().Size());
}

CameraView ViewOf(const Node& node) {
  const Ref<Canvas> canvas = Canvas::RootOf(node);
  const Ref<Camera> camera = canvas ? canvas->GetCamera() : Camera::Find(DrawLayer::Game);
  return camera ? camera->View() : CameraView::Unmoved();
}

Vec2 LocalToScreen(const Node& node, Vec3 localPoint) {
  return ViewOf(node).WorldToScreen(node.LocalToWorld(localPoint));
}

std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint) {
  return ScreenToLocal(node, screenPoint, ViewOf(node));
}

std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint, const CameraView& view) {
  const Mat4& toWorld = node.WorldMatrix();
  const Vec2 right = toWorld[0];
  const Vec2 up = toWorld[1];
  const float area = right.x * up.y - right.y * up.x;
  // Near zero the node's axes are parallel or vanishing, and the division below would blow up.
  if (std::abs(area) < SmallestArea) return std::nullopt;
  const Vec2 offset = view.ScreenToWorld(screenPoint) - Vec2(toWorld[3]);
  // Solves offset = right * x + up * y by Cramer's rule. With right (2, 0), up (0, 4) and offset
  // (6, 4), the area is 8 and the result (3, 1).
  return Vec2(offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x) / area;
}

bool ContainsScreenPoint(const Node& node, Vec2 screenPoint) {
  const std::optional<Vec2> local = ScreenToLocal(node, screenPoint);
  return local && node.LocalRect().Contains(*local);
}

Rect WorldBounds(const Node& node, const Rect& localRect) {
  // All four corners are needed, because in a rotated node any of them may be the outermost.
  // Starting from a corner keeps the world's origin out of the box.
  const Vec2 first = node.LocalToWorld({localRect.Min, 0});
  return Rect{first, first}
      .Including(node.LocalToWorld({localRect.Max, 0}))
      .Including(node.LocalToWorld({localRect.Min.x, localRect.Max.y, 0}))
      .Including(node.LocalToWorld({localRect.Max.x, localRect.Min.y, 0}));
}

Rect ScreenBounds(const Node& node) {
  const CameraView view = ViewOf(node);
  const Rect world = WorldBounds(node, node.LocalRect());
  return {view.WorldToScreen(world.Min), view.WorldToScreen(world.Max)};
}

}  // namespace sprout
