#pragma once

#include "plants/skills/SkillNode.h"
#include "ui/panels/ChoicePanel.h"

namespace sprout {

// A skill whose levels cost nothing and are saved nowhere, for trying the tip window.
class SampleSkillNode : public SkillNode {
 public:
  void ShowTip();
};

// The developer scene `panels`: buttons that open each shared panel and reveal card and show each kind of floating
// text.
class PanelsScene : public Component {
 protected:
  void Start() override;

 private:
  void OnTap(std::string_view buttonName, Callback<> action);
  void WireDialogs();
  void WireBanners();
  void WireTips();
  void WireFloatingTexts();
  void WireReveals();
  Routine ShowManyTexts();

  // Where floating texts appear.
  Ref<Node> _textPoint;
  Ref<ChoicePanel> _choice;

  FIELDS_DERIVED(PanelsScene, Component, (_textPoint, Required), (_choice, Required))
};

}  // namespace sprout
