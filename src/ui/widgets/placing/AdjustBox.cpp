/*
 * Places a box by a clicked node and keeps it within the parent. The node's position goes through
 * screen space into the parent's, is shifted by the distance asked for, and is then clamped.
 */
#include "ui/widgets/placing/AdjustBox.h"

#include "engine/ui/graphics/Canvas.h"

namespace sprout {

void AdjustBox::AutoController(const Node& clicked, Ref<Camera> camera, bool isBorder) {
  const Node& parent = *_parentRectTransform;
  if (!camera) camera = _camera;
  const Vec2 onScreen = camera ? camera->WorldToScreen(clicked.WorldPosition()) : LocalToScreen(clicked);
  const CameraView view = _camera ? _camera->View() : ViewOf(parent);
  Vec2 point = parent.Size() / 2.0f + ScreenToLocal(parent, onScreen, view).value_or(Vec2(0));
  if (isBorder) {
    const float halfClicked = clicked.Size().y / 2;
    // The distance between centres at which the edges touch: heights of 100 and 300 give 50 + 150
    // = 200.
    const float offset = halfClicked + _boxRectTransform->Size().y / 2;
    const bool leavesTop = parent.Size().y < halfClicked + point.y + offset;
    point.y += leavesTop ? -offset : offset;
  }
  AutoController(point);
}

void AdjustBox::AutoController(const Node& clicked, Vec2 expendDistance, Ref<Camera> camera, bool isBorder) {
  // Stays in force for later calls that give no distance.
  _expendDistance = expendDistance;
  AutoController(clicked, camera, isBorder);
}

void AdjustBox::AutoController(Vec2 point) {
  const Vec2 box = _boxRectTransform->Size();
  const Vec2 room = _parentRectTransform->Size();
  point += _expendDistance;
  const Vec2 wanted{HorizontalControl(box.x, point.x), VerticalControl(box.y, point.y)};
  // In a room 1000 wide, a box of 300 keeps its centre between 150 and 850. For a box larger than
  // the room the lower bound wins.
  const Vec2 centre = glm::max(glm::min(wanted, room - box / 2.0f), box / 2.0f);
  _boxRectTransform->SetAnchoredPosition(centre - room / 2.0f);
}

}  // namespace sprout
