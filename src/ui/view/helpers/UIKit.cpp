/*
 * Answers whether a pointer is over the UI, and converts points between world, screen and node
 * space. The camera conversions go through ViewThrough, so that an empty camera needs no case of
 * its own in them. Conversions from the world to a rectangle are chained by way of the screen.
 */
#include "ui/view/helpers/UIKit.h"

#include "engine/input/Input.h"
#include "engine/ui/graphics/GraphicQueries.h"

namespace sprout::UIKit {
namespace {

CameraView ViewThrough(const Ref<Camera>& camera) {
  return camera ? camera->View() : CameraView::Unmoved();
}

}  // namespace

bool IsPointerOverUI() {
  const Input& input = Input::Get();
  // The release counts too, so a tap can still be tested when the finger lifts.
  return (input.IsPointerDown() || input.WasPointerReleased()) && TopGraphicAt(input.PointerPosition());
}

bool IsPointerOverUI(Vec2 screenPosition, Ref<Canvas> canvas) {
  // A graphic of the canvas counts even when another lies above it.
  const auto isOnCanvas = [&](const Ref<Graphic>& graphic) { return graphic->GetNode().IsWithin(canvas->GetNode()); };
  return canvas && std::ranges::any_of(GraphicsAt(screenPosition), isOnCanvas);
}

Vec2 World3DToScreenPos(Vec3 worldPoint, Ref<Camera> mainCamera) {
  return ViewThrough(mainCamera).WorldToScreen(worldPoint);
}

Vec3 ScreenPosToWorld3D(Vec2 screenPoint, Ref<Camera> mainCamera, float distanceZ) {
  const float cameraZ = mainCamera ? mainCamera->GetNode().WorldPosition().z : 0;
  // With the camera at z -10, a distance of 15 gives a point at z 5.
  return {ViewThrough(mainCamera).ScreenToWorld(screenPoint), cameraZ + distanceZ};
}

Vec2 GetUIScreenPos(Ref<Node> uiElement) {
  return uiElement && Canvas::RootOf(*uiElement) ? LocalToScreen(*uiElement) : Vec2(0);
}

Vec2 GetUIScreenPos(Ref<Node> uiElement, Ref<Camera> uiCamera) {
  return uiElement ? World3DToScreenPos(uiElement->WorldPosition(), uiCamera) : Vec2(0);
}

Vec2 ScreenPosToRectLocalPos(Vec2 screenPoint, const Node& parentRT, Ref<Camera> uiCamera, bool isOverlay) {
  // An overlay ignores uiCamera even when one is given.
  return ScreenToLocal(parentRT, screenPoint, ViewThrough(isOverlay ? nullptr : uiCamera)).value_or(Vec2(0));
}

Vec2 World3DToRectLocalPos(Vec3 world3DPos, const Node& parentRT, Ref<Camera> mainCamera, Ref<Camera> uiCamera) {
  // The point leaves the world through one camera and enters the rectangle through the other. For
  // an overlay, pass an empty uiCamera.
  return ScreenPosToRectLocalPos(World3DToScreenPos(world3DPos, mainCamera), parentRT, uiCamera);
}

Vec3 ConvertUIToAnotherLocalPos(const Node& sourceUI, const Node& targetParent) {
  return targetParent.WorldToLocal(sourceUI.WorldPosition());
}

}  // namespace sprout::UIKit
