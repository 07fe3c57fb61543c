#pragma once

#include "engine/ui/graphics/Image.h"
#include "ui/tween/BasilAnim.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// A book that flies in and opens, leading into the cutscene: it passes its parameters on to "CGPlayerPanel".
class CGLoadingPanel : public SW_AbstractModule {
 protected:
  void OnOpenView(const SW_ViewData& msgData) override;
  void OnCloseView() override { ++_openViewVersion; }
  void OnDestroyView() override { ++_openViewVersion; }

 private:
  Task<> PlayAsync(SW_ViewData msgData);
  bool IsCurrent(int version) const;

  Ref<Node> bookRect;
  Ref<Node> startPos;
  Ref<Node> endPos;
  Ref<BasilAnimBase> targetImg;
  int _openViewVersion = 0;

  FIELDS_DERIVED(CGLoadingPanel, SW_AbstractModule, (bookRect, Required), (startPos, Required), (endPos, Required),
                 (targetImg, Required))
};

}  // namespace sprout
