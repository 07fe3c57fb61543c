#pragma once

#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "plants/model/GrowthOptions.h"

namespace sprout {

class ActiveBanner;
struct RofGrowthOptionsRow;

// The developer scene `strategy`, over the home screen. It makes a cultivation record and opens the strategy choice
// before each of its stages; the result screen and the stage report follow from there. Its bar also opens the crop
// list, grants gold, starts a new record, and shows a growth-option banner whose option type can be changed. It works
// on the real account of the data folder.
class StrategyScene : public Component {
 public:
  static constexpr int GrantedGold = 5000;
  static constexpr int OptionTypeCount = 7;

  // A new record of the chosen crop, at its first stage.
  void MakeRecord();
  void OpenStrategy();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  bool IsStrategyFlowShowing() const;
  void ShowBanner();
  void OnOptionChanged(GrowthOptionConfig::EType type, const RofGrowthOptionsRow* row);
  void ShowStatus();

  Ref<Button> _newRecord;
  Ref<Button> _strategy;
  Ref<Button> _crops;
  Ref<Button> _gold;
  Ref<Button> _nextOption;
  // Shows and hides the banner's page.
  Ref<Button> _options;
  Ref<Node> _bannerPage;
  Ref<ActiveBanner> _banner;
  Ref<Label> _status;
  int _cropId = 1;

  int _openedForStage = -2;
  int _optionType = 0;
  std::string _lastOption;

  FIELDS_DERIVED(StrategyScene, Component, (_newRecord, Required), (_strategy, Required), (_crops, Required),
                 (_gold, Required), (_nextOption, Required), (_options, Required), (_bannerPage, Required),
                 (_banner, Required), (_status, Required), _cropId)
};

}  // namespace sprout
