#pragma once

#include "engine/text/Label.h"

namespace sprout {

// Has a label build its mesh anew with the material that it has now: on being enabled, and perhaps in every frame.
class RichTextMaterialAutoRefresh : public Component {
 public:
  bool refreshEveryFrame = true;

  void Refresh();

 protected:
  void OnEnable() override { Refresh(); }

 private:
  void Update() override;

  // By default the one on its own node.
  Ref<Label> _text;

  FIELDS_DERIVED(RichTextMaterialAutoRefresh, Component, refreshEveryFrame, _text)
};

}  // namespace sprout
