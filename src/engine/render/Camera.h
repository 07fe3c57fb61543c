#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace sprout {

class PostPass;

// The layers of the picture, back to front. The overlay has no camera: it never moves and no post pass touches it.
enum class DrawLayer { Game, Ui, Overlay };
ENUM_NAMES(DrawLayer, Game, Ui, Overlay)

// Where a camera looks, and how much it sees.
struct CameraView {
  // Of a camera at the origin that is not zoomed.
  static CameraView Unmoved();

  Vec2 WorldToScreen(Vec2 point) const { return (point - Center) * Zoom + Size * 0.5f; }
  Vec2 ScreenToWorld(Vec2 point) const { return (point - Size * 0.5f) / Zoom + Center; }
  Rect WorldRect() const { return {ScreenToWorld(Vec2(0)), ScreenToWorld(Size)}; }

  Vec2 Center{0};
  float Zoom = 1;
  // Of the screen, or of the camera's target.
  Vec2 Size{0};
};

// Looks along z from its node's position, without perspective, and draws one layer. A layer that has no camera is drawn
// as by an unmoved one. A camera with a target draws only the canvases that name it, into that texture.
class Camera : public Component {
 public:
  // The enabled camera of that layer, the latest if there are several; empty when there is none.
  static Ref<Camera> Find(DrawLayer layer);
  // The same, but made if there is none, on a node that is kept across scenes.
  static Ref<Camera> Game();
  static Ref<Camera> Ui();

  DrawLayer Layer() const { return _layer; }
  void SetLayer(DrawLayer layer);
  // Orders the cameras within a layer, and those with targets among themselves: lower draws first.
  int Depth() const { return _depth; }
  // At 2 everything is twice as large.
  float Zoom() const { return _zoom; }
  void SetZoom(float zoom) { _zoom = zoom; }

  // One pixel of the target is one canvas unit at a zoom of 1. It is cleared to the background before drawing.
  const std::shared_ptr<Texture>& Target() const { return _target; }
  void SetTarget(std::shared_ptr<Texture> target);
  Color Background() const { return _background; }

  CameraView View() const;
  Vec2 WorldToScreen(Vec3 point) const { return View().WorldToScreen(point); }
  Vec3 ScreenToWorld(Vec2 point) const { return {View().ScreenToWorld(point), 0}; }

  void AddPass(std::shared_ptr<PostPass> pass);
  void RemovePass(const PostPass& pass);
  // In the order they run.
  const std::vector<std::shared_ptr<PostPass>>& Passes() const { return _passes; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  DrawLayer _layer = DrawLayer::Game;
  int _depth = 0;
  float _zoom = 1;
  // The game camera's also fills the screen behind everything.
  Color _background = Color::Clear();
  std::shared_ptr<Texture> _target;
  std::vector<std::shared_ptr<PostPass>> _passes;

  FIELDS_DERIVED(Camera, Component, _layer, _depth, _zoom, _background)
};

}  // namespace sprout
