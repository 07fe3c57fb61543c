/*
 * Keeps the renderer's list of cameras in step with which ones are enabled, and looks cameras up
 * in it by layer. A change of layer, target or list invalidates the renderer's draw order. View
 * gathers center, zoom and size anew at each call, and the conversions between screen and world
 * build on it.
 */
#include "engine/render/Camera.h"

#include <ranges>

#include "engine/core/Screen.h"
#include "engine/core/Singletons.h"
#include "engine/render/PostPass.h"
#include "engine/render/Renderer.h"

namespace sprout {
namespace {

// View raises a zoom of 0 or less to this, because ScreenToWorld divides by it.
constexpr float SmallestZoom = 1e-4f;

Ref<Camera> FindOrCreate(DrawLayer layer, const char* name) {
  // A disabled camera is not in the list, so another is made in its place.
  if (const Ref<Camera> existing = Camera::Find(layer)) return existing;
  const Ref<Node> node = Node::Create(name);
  node->KeepAcrossScenes();
  const Ref<Camera> camera = node->AddComponent<Camera>();
  camera->SetLayer(layer);
  return camera;
}

}  // namespace

CameraView CameraView::Unmoved() {
  return {.Size = Screen::Get().Size()};
}

Ref<Camera> Camera::Find(DrawLayer layer) {
  if (layer == DrawLayer::Overlay) return {};
  for (const Ref<Camera>& camera : Renderer::Get().Cameras() | std::views::reverse) {
    if (camera && camera->_layer == layer && !camera->_target) return camera;
  }
  return {};
}

Ref<Camera> Camera::Game() {
  return FindOrCreate(DrawLayer::Game, "GameCamera");
}

Ref<Camera> Camera::Ui() {
  return FindOrCreate(DrawLayer::Ui, "UiCamera");
}

void Camera::SetLayer(DrawLayer layer) {
  _layer = layer;
  Renderer::Get().InvalidateOrder();
}

void Camera::SetTarget(std::shared_ptr<Texture> target) {
  // Throws before anything changes. A null target is allowed and sends the camera back to the
  // screen.
  if (target && !target->IsTarget()) throw std::invalid_argument("a camera can draw only into a target texture");
  _target = std::move(target);
  Renderer::Get().InvalidateOrder();
}

CameraView Camera::View() const {
  return {.Center = GetNode().WorldPosition(),
          .Zoom = std::max(_zoom, SmallestZoom),
          .Size = _target ? Vec2(_target->Size()) : Screen::Get().Size()};
}

void Camera::AddPass(std::shared_ptr<PostPass> pass) {
  // The strict comparison puts a pass behind those of equal order: a new 2 among 1, 2, 3 goes
  // right before the 3.
  const auto place = std::ranges::find_if(_passes, [&](const auto& other) { return other->Order > pass->Order; });
  _passes.insert(place, std::move(pass));
}

void Camera::RemovePass(const PostPass& pass) {
  std::erase_if(_passes, [&](const auto& other) { return other.get() == &pass; });
}

void Camera::OnEnable() {
  Renderer& renderer = Renderer::Get();
  renderer._cameras.push_back(this);
  renderer.InvalidateOrder();
}

void Camera::OnDisable() {
  // The renderer may already be gone, and Get would ask for one again.
  Renderer* renderer = Singletons::Find<Renderer>();
  if (!renderer) return;
  std::erase_if(renderer->_cameras, [this](const Ref<Camera>& camera) { return !camera || camera.Get() == this; });
  renderer->InvalidateOrder();
}

}  // namespace sprout
