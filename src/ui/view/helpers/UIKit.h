#pragma once

#include "engine/ui/graphics/Canvas.h"

// Conversions between the world, the screen and a node's own space. An empty camera stands for one that never moves,
// as the overlay has.
namespace sprout::UIKit {

// Whether a finger is down on something that takes touches.
bool IsPointerOverUI();
bool IsPointerOverUI(Vec2 screenPosition, Ref<Canvas> canvas);

Vec2 World3DToScreenPos(Vec3 worldPoint, Ref<Camera> mainCamera);
// `distanceZ` counts from the camera.
Vec3 ScreenPosToWorld3D(Vec2 screenPoint, Ref<Camera> mainCamera, float distanceZ);

// Zero for an element that is missing or under no canvas.
Vec2 GetUIScreenPos(Ref<Node> uiElement);
Vec2 GetUIScreenPos(Ref<Node> uiElement, Ref<Camera> uiCamera);

// Zero for a parent that is scaled to nothing.
Vec2 ScreenPosToRectLocalPos(Vec2 screenPoint, const Node& parentRT, Ref<Camera> uiCamera, bool isOverlay = false);
Vec2 World3DToRectLocalPos(Vec3 world3DPos, const Node& parentRT, Ref<Camera> mainCamera, Ref<Camera> uiCamera);
Vec3 ConvertUIToAnotherLocalPos(const Node& sourceUI, const Node& targetParent);

}  // namespace sprout::UIKit
