/*
 * Rebuilds the batches from the scene in each Draw stage, and turns them into pixels only on
 * request. Drawing the window and capturing go through Device, which sees that batches exist, lets
 * listeners finish their textures and makes the rasteriser on first use.
 */
#include "engine/render/Renderer.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Singletons.h"
#include "engine/flow/Waits.h"
#include "engine/render/DeveloperGui.h"
#include "engine/render/FrameBatches.h"
#include "engine/render/gl/Rasterizer.h"
#include "engine/ui/graphics/DrawList.h"

namespace sprout {

Renderer& Renderer::Get() {
  return Singletons::Get<Renderer>();
}

Renderer::Renderer() : _drawList(std::make_unique<DrawList>()), _batches(std::make_unique<FrameBatches>()) {
  FrameLoop::Get().On(FrameStage::Draw).Add(this, &Renderer::BuildBatches);
}

Renderer::~Renderer() = default;

void Renderer::BuildBatches() {
  _batches->Clear();
  if (const Ref<Camera> camera = Camera::Find(DrawLayer::Game)) _batches->Background = camera->Background();
  CurrentDrawList().AppendTo(*_batches);
  if (DeveloperGui* gui = Singletons::Find<DeveloperGui>()) gui->AppendTo(*_batches);
}

int Renderer::DrawCalls() const {
  return int(_batches->Batches.size());
}

DrawList& Renderer::CurrentDrawList() {
  _drawList->Refresh();
  return *_drawList;
}

void Renderer::InvalidateOrder() {
  _drawList->Invalidate();
}

void Renderer::Rasterize() {
  Device().DrawWindow(*_batches, BarColor);
}

Picture Renderer::CaptureWindow() {
  return Device().CaptureWindow(*_batches, BarColor);
}

Picture Renderer::CaptureScreen() {
  return Device().CaptureScreen(*_batches);
}

// Only a target needs the device, as its pixels exist nowhere else. Any other texture answers from
// its own bytes, without raising the signal or making a rasteriser.
Picture Renderer::Capture(const std::shared_ptr<Texture>& target) {
  return target->IsTarget() ? Device().CaptureTarget(*_batches, target) : target->ToPicture();
}

Task<Picture> Renderer::CaptureAtEndOfFrame() {
  co_await EndOfFrame();
  co_return CaptureScreen();
}

Rasterizer& Renderer::Device() {
  // A renderer that was made after this frame's Draw stage has no batches yet.
  if (_batches->Groups.empty()) BuildBatches();
  // Raised on each call, so a window drawing and a capture in one frame raise it twice. Listeners
  // must cope with that.
  BeforeRasterizing.Emit();
  if (!_rasterizer) _rasterizer = std::make_unique<Rasterizer>(Globals);
  return *_rasterizer;
}

}  // namespace sprout
