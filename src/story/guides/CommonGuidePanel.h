#pragma once

#include <optional>

#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "story/guides/GuideNode.h"
#include "ui/view/SW_AbstractModule.h"
#include "ui/widgets/placing/AdjustBox.h"

namespace sprout {

// The overlay of the guides: a frame round the element that a guide step explains, with its tip in a bubble beside
// it. A masked step dims the screen and lifts the real element above the dimming, where it is the only thing that can
// be pressed, and puts it back afterwards. Opened with the intercept-only code it is a bare blocker.
class CommonGuidePanel : public SW_AbstractModule {
 public:
  static constexpr std::string_view InterceptOnlyViewCode = "GUIDE_INTERCEPT_ONLY";

  static bool IsInterceptOnlyRequest(const SW_ViewData& bag);

  Ref<GuideNode> CurrentNode() const { return _node; }
  bool IsInterceptOnly() const { return _isInterceptOnly; }

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& bag) override;
  void OnCloseView() override { ResetGuideState(); }
  void OnDestroyView() override;

 private:
  void SetNode(GuideNode& node);
  void DoUpdate();
  // Where the target is, in the mask's own space.
  Vec2 TargetPointInMask(const GuideNode& node, const Node& target) const;
  // The target's size as it is seen, in the frame's units.
  Vec2 TargetSizeInFrame(const Node& target) const;
  void PlaceBubble(const GuideNode& node);
  void ResetGuideState();
  void RestoreTarget();

  Ref<Node> _mask;
  // The dimming's own colour, which the bare blocker clears.
  Ref<Image> _maskImage;
  Color _maskColor;
  Ref<Node> _target;
  Ref<Node> _tipWindow;
  Ref<Label> _tipText;

  Ref<GuideNode> _node;
  Ref<Node> _highlightTarget;
  Ref<Node> _baseParent;
  int _objectIndex = 0;
  Vec3 _basePosition{0};
  bool _hadParent = false;
  bool _isMaskStep = false;
  bool _isInterceptOnly = false;
  std::optional<AdjustBox> _adjustBox;
  Ref<Camera> _uiCamera;

  FIELDS_DERIVED(CommonGuidePanel, SW_AbstractModule, (_mask, Required), (_target, Required), (_tipWindow, Required),
                 (_tipText, Required))
};

// The screen of the guide overlay; all that it does is in CommonGuidePanel.
class GuidePanel : public SW_AbstractModule {
  FIELDS_DERIVED(GuidePanel, SW_AbstractModule)
};

}  // namespace sprout
