#pragma once

#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "plants/skills/UpgradeManager.h"
#include "ui/scroll/kit/CommonScrollView.h"
#include "ui/view/events/SW_UIEventManager.h"

namespace sprout {

// The developer scene `skills`. It works on the real account of the data folder, and keeps its research points.
class SkillsScene : public Component {
 protected:
  void Awake() override;

 private:
  void LateUpdate() override;
  void OnAddPoints(const EventArg& event);
  void ShowPoints();

  Ref<Label> _points;
  Ref<Button> _grant;
  int _grantAmount = 0;

  FIELDS_DERIVED(SkillsScene, Component, (_points, Required), (_grant, Required), _grantAmount)
};

// One protocol's skill tree, with buttons that change the protocol's level for free.
class SkillTreeSample : public Component {
 protected:
  void Start() override;

 private:
  void ChangeLevel(int by);
  void ShowLevel();

  Ref<UpgradeManager> _tree;
  // The marks of levels 0 to 10. Those from 1 on are anchored along the bar.
  std::vector<Ref<LevelNode>> _marks;
  Ref<Image> _firstStep;
  Ref<Image> _bar;
  Ref<Label> _title;
  Ref<Label> _level;
  Ref<Button> _lower;
  Ref<Button> _raise;

  FIELDS_DERIVED(SkillTreeSample, Component, (_tree, Required), _marks, (_firstStep, Required), (_bar, Required),
                 (_title, Required), (_level, Required), (_lower, Required), (_raise, Required))
};

// A seed cell for each crop.
class SeedListSample : public Component {
 protected:
  void Start() override;

 private:
  void OnSelected(const EventArg& event);

  Ref<CommonScrollView> _list;
  Ref<Label> _status;

  FIELDS_DERIVED(SeedListSample, Component, (_list, Required), (_status, Required))
};

}  // namespace sprout
