/*
 * Presents a guide step: a frame around the target, a mask if the step wants one, and a bubble
 * with the tip. On a masked step the target itself is moved into the panel above the mask, so its
 * former parent, sibling index and position are recorded and put back later. An open starts by
 * undoing the previous step, and destroying the view undoes the current one. Between those, an
 * updater keeps frame and bubble in place. A special request shows only an invisible mask that
 * blocks touches.
 */
#include "story/guides/CommonGuidePanel.h"

#include "framework/loop/GameUpdateMgr.h"
#include "ui/cameras/CameraGroup.h"
#include "ui/view/helpers/UIKit.h"

namespace sprout {
namespace {

// The bubble prefers the upper right of the frame.
constexpr glm::ivec2 BubbleSide{1, 1};

}  // namespace

bool CommonGuidePanel::IsInterceptOnlyRequest(const SW_ViewData& bag) {
  // The type is tested before the value is read, because the first argument may just as well be a
  // GuideNode.
  return bag.MsgCount() > 0 && bag[0].Is<std::string>() && bag.GetValue<std::string>(0) == InterceptOnlyViewCode;
}

void CommonGuidePanel::OnInitView() {
  // Registered for the whole life of the view, so DoUpdate also runs without a step and has to
  // return early then.
  GameUpdateMgr::Instance()->AddUpdater({this, &CommonGuidePanel::DoUpdate});
  _uiCamera = CameraGroup::GetCamera(CameraType::Ui);
  _maskImage = _mask->GetComponent<Image>();
  // Kept because the bare blocker makes the mask transparent; ResetGuideState puts this colour
  // back.
  if (_maskImage) _maskColor = _maskImage->GetColor();
  _adjustBox.emplace(_uiCamera, ViewRectTransform(), _tipWindow, BubbleSide);
}

void CommonGuidePanel::OnDestroyView() {
  GameUpdateMgr::Instance()->RemoveUpdater({this, &CommonGuidePanel::DoUpdate});
  RestoreTarget();
}

void CommonGuidePanel::OnOpenView(const SW_ViewData& bag) {
  ResetGuideState();
  if (IsInterceptOnlyRequest(bag)) {
    _isInterceptOnly = true;
    // A bare blocker: it keeps the touches off the screen, which stays in sight, as the player watches it play.
    if (_maskImage) _maskImage->SetColor(_maskColor.WithAlpha(0));
    _mask->SetActive(true);
    _target->SetActive(false);
    _tipWindow->SetActive(false);
    return;
  }
  if (bag.MsgCount() == 0) {
    Log::Error("[Guide] GuidePanel 打开时缺少引导参数。");
    return;
  }
  const Ref<GuideNode> node = bag[0].Is<Ref<GuideNode>>() ? bag.GetValue<Ref<GuideNode>>(0) : nullptr;
  if (!node) {
    Log::Error("[Guide] GuidePanel 打开时未拿到 GuideNode。");
    return;
  }
  _node = node;
  _highlightTarget = node->HighlightTarget();
  // The target's home has to be recorded before SetNode, which may move it into the panel.
  _baseParent = _highlightTarget->Parent();
  _hadParent = bool(_baseParent);
  _objectIndex = _highlightTarget->SiblingIndex();
  _basePosition = _highlightTarget->WorldPosition();
  _isMaskStep = node->IsMask;
  SetNode(*node);
}

void CommonGuidePanel::SetNode(GuideNode& node) {
  Node& target = *_highlightTarget;
  _target->SetActive(true);
  _mask->SetActive(node.IsMask);
  // Measured before the move: keeping the local pose under a new parent can shift the target in
  // the world.
  const Vec2 framePoint = TargetPointInMask(node, target);
  if (node.IsMask) {
    target.SetParent(ViewRectTransform(), Keep::LocalPose);
    // Last among its siblings, the target is drawn above the mask; PlaceBubble then puts the
    // bubble above both.
    target.SetAsLastSibling();
  }
  _target->SetAnchoredPosition(framePoint);
  // The frame already stands where the target was seen, so the target is laid onto the frame to
  // look unmoved.
  if (node.IsMask) target.SetWorldPosition(_target->WorldPosition());
  // Sized after the move, since the new parent can change the target's world scale.
  _target->SetSize(TargetSizeInFrame(target));
  PlaceBubble(node);
}

Vec2 CommonGuidePanel::TargetPointInMask(const GuideNode& node, const Node& target) const {
  const Vec2 screenPoint =
      UIKit::World3DToScreenPos(target.WorldPosition(), CameraGroup::GetCamera(node.fromCameraType));
  return UIKit::ScreenPosToRectLocalPos(screenPoint, *_mask, _uiCamera);
}

Vec2 CommonGuidePanel::TargetSizeInFrame(const Node& target) const {
  // A target inside a scaled holder looks smaller or larger than its own size says.
  const Vec3 frameScale = _target->Parent() ? _target->Parent()->WorldScale() : Vec3(1);
  const Vec3 targetScale = target.WorldScale();
  // A zero scale cannot be divided by, so the target's own size is used.
  if (frameScale.x == 0 || frameScale.y == 0) return target.Size();
  // A target of 100 by 40 at world scale 1.5, framed under a parent at 0.5, gives 300 by 120. The
  // absolute value keeps mirrored targets from yielding negative sizes.
  return target.Size() * glm::abs(Vec2(targetScale.x / frameScale.x, targetScale.y / frameScale.y));
}

void CommonGuidePanel::PlaceBubble(const GuideNode& node) {
  _adjustBox->SetExpendDistance(node.guideWindowExpend);
  _adjustBox->AutoController(*_target, {}, false);
  _tipWindow->SetAsLastSibling();
  _tipText->SetText(node.Tip);
  _tipWindow->SetActive(!node.Tip.empty());
}

void CommonGuidePanel::DoUpdate() {
  const Ref<GuideNode> node = _node;
  const Ref<Node> target = _highlightTarget;
  if (!node || !target) return;
  // A masked target sits in the panel, already matched to the frame. An unmasked one stays in its
  // screen and may move or scale there, so the frame follows it.
  if (!node->IsMask) {
    _target->SetAnchoredPosition(TargetPointInMask(*node, *target));
    _target->SetSize(TargetSizeInFrame(*target));
  }
  _adjustBox->SetExpendDistance(node->guideWindowExpend);
  _adjustBox->AutoController(*_target, {}, false);
}

void CommonGuidePanel::ResetGuideState() {
  // Comes first because it needs the parent, index and mask flag that are cleared below.
  RestoreTarget();
  _node = nullptr;
  _highlightTarget = nullptr;
  _baseParent = nullptr;
  _hadParent = false;
  _isMaskStep = false;
  _objectIndex = 0;
  _isInterceptOnly = false;
  if (_maskImage) _maskImage->SetColor(_maskColor);
  _mask->SetActive(false);
  _target->SetActive(true);
  _tipWindow->SetActive(false);
}

void CommonGuidePanel::RestoreTarget() {
  const Ref<Node> target = _highlightTarget;
  // The screen that owned it may have gone meanwhile, and taken it along.
  if (!target) return;
  // Cleared at once, so a second call, such as the view's destruction after a reset, does nothing.
  _highlightTarget = nullptr;
  if (!_hadParent) {
    target->Destroy();
    return;
  }
  const Ref<Node> parent = _baseParent;
  if (!parent) {
    // Its screen is gone; without it the element would stay behind on the overlay.
    target->Destroy();
    return;
  }
  // Still under its own parent, as after an unmasked step, the target keeps its present order and
  // position.
  if (target->Parent() == parent) return;
  target->SetParent(parent, Keep::LocalPose);
  // The index counts within the old parent, so it is set only after the return there.
  target->SetSiblingIndex(_objectIndex);
  // Laying the target onto the frame changed its local pose, so returning with that pose is not
  // enough; the recorded world position corrects it.
  if (_isMaskStep) target->SetWorldPosition(_basePosition);
}

}  // namespace sprout
