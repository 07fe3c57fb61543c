#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/flow/Task.h"
#include "engine/render/Material.h"
#include "engine/render/Picture.h"

namespace sprout {

class Camera;
class DrawList;
class Rasterizer;
class FrameBatches;

// Turns the scene into batches of triangles in every frame's Draw stage, without GL. Making pixels of them is a
// separate step, which most runs without a window never take.
class Renderer : public Object {
 public:
  static Renderer& Get();
  Renderer();
  ~Renderer() override;

  // Raised before batches become pixels: the moment to fill textures whose painting was put off.
  Signal<> BeforeRasterizing;

  // Draws the latest batches into the window, for the host to swap. With no window open it draws off screen.
  void Rasterize();
  // The latest batches as the window shows them, side bars included.
  Picture CaptureWindow();
  // The same without the bars and the developer GUI.
  Picture CaptureScreen();
  // What a target texture holds once the latest batches are drawn.
  Picture Capture(const std::shared_ptr<Texture>& target);
  // The screen as this frame ends, whether or not the host rasterises it.
  Task<Picture> CaptureAtEndOfFrame();

  // Of the latest batches, without post passes.
  int DrawCalls() const;
  const FrameBatches& Batches() const { return *_batches; }
  // Brings the batches up to date at once.
  void BuildBatches();

  // For the engine's own components: the scene in draw order, up to date; and notice of a change to that order which
  // the scene tree cannot see.
  DrawList& CurrentDrawList();
  void InvalidateOrder();
  // The enabled ones, the latest last.
  const std::vector<Ref<Camera>>& Cameras() const { return _cameras; }

  // Every shader falls back on these for a property that its material does not set.
  ShaderValues Globals;
  Color BarColor = Color::FromHex(0x0E0C24);

 private:
  friend class Camera;

  Rasterizer& Device();

  std::vector<Ref<Camera>> _cameras;
  std::unique_ptr<DrawList> _drawList;
  std::unique_ptr<FrameBatches> _batches;
  std::unique_ptr<Rasterizer> _rasterizer;
};

}  // namespace sprout
