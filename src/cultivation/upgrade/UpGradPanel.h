/*
 * Declares the upgrade panel with its scene references and the state of its bar animation. The
 * selected name ties the chooser to the price, the lock state and the skill tree, while the shown
 * and pending levels connect a request to the routine that fills the bar. OnInitView prepares the
 * fill table and the event binding once, and OnOpenView and OnCloseView start and end what belongs
 * to one opening.
 */
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cultivation/engine/config/PlantV3ConfigProvider.h"
#include "cultivation/engine/records/PlantV3Enums.h"
#include "engine/flow/Routine.h"
#include "engine/flow/Task.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "plants/skills/LevelNode.h"
#include "plants/skills/SkillTreeConfig.h"
#include "plants/skills/UpgradeManager.h"
#include "plants/strategy/StrategyConfig.h"
#include "ui/motion/ObjectShake.h"
#include "ui/tween/BasilTween.h"
#include "ui/view/SW_AbstractModule.h"
#include "ui/widgets/buttons/QButton.h"
#include "ui/widgets/choosers/ChooseController.h"
#include "ui/widgets/texts/TextNumber.h"

namespace sprout {

// Raises the saved level of the three protocols with gold: a chooser of GREEN, BLUE and RED, the protocol's skill
// tree, a bar that fills level by level, and the upgrade button, which opens the level-up screen.
class UpGradPanel : public SW_AbstractModule {
 public:
  static constexpr std::string_view LevelUpButtonDefaultText = "升级";
  static constexpr std::string_view LevelUpButtonLockedText = "未获取";
  // Sets how many lists of nodes there are, 0 to 10. Where selling stops is decided by the
  // strategy's own maxLevel.
  static constexpr int MaxLevel = 10;

  void RefreshData();
  // The event's argument is not used: the figures are read afresh from the account.
  void RefreshData(const EventArg&) { RefreshData(); }
  void OnStrategySelected(Ref<ChooseEntity> entity);
  void OnClickLevelUp();
  // The step time is in seconds and counts for one level, not for the whole climb.
  void RequestShowLevel(int targetLevel, bool resetToZero, float stepTime);
  static int GetCurrentLevel(std::string_view name);
  // Whether a special skill of that protocol fires from that level on.
  static bool ReachesSpecialSkill(std::string_view name, int newLevel);
  int CalculateUpgradeCost(const StrategyConfig& config, int currentLevel);
  bool IsSelectedStrategyUnlocked() const;
  std::string GetSelectedStrategyLockedMessage() const;
  bool TryGetSelectedProtocolType(ProtocolType& type) const;
  void UpdateMaskVisibility(std::string_view name);
  void UpdateProColor(std::string_view name);
  void SetProgressInstant(int level);
  void ResetAllShowNodes();
  void ActivateShowNodesAtLevel(int level);
  void StopProgressAnim();
  static std::shared_ptr<SkillTreeConfig> skillTreeConfig();

  const std::string& SelectedStrategyName() const { return _selectedStrategyName; }
  int DisplayLevel() const { return _displayLevel; }
  int PendingLevel() const { return _pendingLevel; }
  // True while the routine is climbing; StopProgressAnim clears it as well.
  bool IsAnimating() const { return _isAnimating; }

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;
  void OnCloseView() override;

 private:
  Task<> CheckDefaultSelection(int version);
  Routine ProgressRoutine(float stepTime);
  Routine FillStep(Ref<Image> image, float from, float to, float duration);
  void BuildShowNodesByLevel();
  float ProgressOf(int level) const;

  Ref<QButton> LevelUpBtn;
  Ref<TextNumber> TotalMoney;
  Ref<TextNumber> CostMoney;
  Ref<Node> Cost;
  Ref<Node> CostTip;
  Ref<Label> SkillName;
  Ref<Label> Title;
  Ref<Label> SkillDesc;
  Ref<Label> SkillLevel;
  Ref<Node> Green;
  Ref<Node> Red;
  Ref<Node> Blue;
  Ref<Node> SelectTransform;
  Ref<Image> Icon;
  Ref<Image> ProgressBar;
  Ref<Image> MinPro;
  Ref<Node> UpTip;
  // This member and the next share their names with their types, hence the namespace in front of
  // the type.
  Ref<sprout::ChooseController> ChooseController;
  Ref<sprout::UpgradeManager> UpgradeManager;
  Ref<ObjectShake> Shake;
  // The nodes that are recoloured for the selected protocol. ShowNodes below are the ones lit as
  // the bar climbs.
  std::vector<Ref<LevelNode>> levelNodes;
  std::vector<Ref<LevelNode>> ShowNodes;
  float LevelUpAnimStepTime = 0.01f;
  float EnterAnimStepTime = 0.01f;

  std::map<int, float> LevelProgressDic;
  // Indexed by level and rebuilt from ShowNodes at each opening.
  std::array<std::vector<Ref<LevelNode>>, MaxLevel + 1> _showNodesByLevel;
  // May still hold a routine that no longer runs, so IsRunning is asked instead of testing whether
  // it is set.
  RoutineHandle _progressCo;
  // The last level whose step was completed. It never passes the pending level, and a selection
  // sets both back to 0.
  int _displayLevel = 0;
  int _pendingLevel = 0;
  // The protocol the bar was last asked to show. A different selection stops the running climb.
  std::string _animStrategyName;
  bool _isAnimating = false;
  // Lives from opening to closing and is null in between, so it is tested before use.
  std::shared_ptr<BasilTween> SelectMove;
  std::unique_ptr<IPlantV3ConfigProvider> _configProvider;
  std::string _selectedStrategyName;
  // Raised at each opening and closing; a waiting default selection compares it with the value it
  // was given.
  int _openVersion = 0;

  FIELDS_DERIVED(UpGradPanel, SW_AbstractModule, (LevelUpBtn, Required), (TotalMoney, Required), (CostMoney, Required),
                 (Cost, Required), (CostTip, Required), (SkillName, Required), (Title, Required), (SkillDesc, Required),
                 (SkillLevel, Required), (Green, Required), (Red, Required), (Blue, Required),
                 (SelectTransform, Required), (Icon, Required), (ProgressBar, Required), (MinPro, Required),
                 (UpTip, Required), (ChooseController, Required), (UpgradeManager, Required), (Shake, Required),
                 levelNodes, ShowNodes, LevelUpAnimStepTime, EnterAnimStepTime)
};

}  // namespace sprout
