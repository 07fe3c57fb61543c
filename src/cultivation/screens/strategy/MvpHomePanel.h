#pragma once

#include <memory>
#include <string_view>

#include "engine/flow/Task.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

class ActiveStateController;
class Button;
class GuideNode;
class Label;
class ObjectShake;
class QButton;
class Specialability;
class Tentacle2D;
class TextNumber;
struct UserCultivateData;

// The strategy choice of a stage: the card flies in over the plant's stats, the player picks GREEN, BLUE or RED, pays
// its gold and submits. The strategy is applied to the run at once, with its research points and skills, and the
// result screen replays what it did.
class MvpHomePanel : public SW_AbstractModule {
 public:
  static constexpr float EnterAnimationDuration = 1.0f;
  static constexpr float StatCountSeconds = 0.25f;
  static constexpr std::string_view GreenProtocolInterceptKey = "InitStory_Green_ProtocolIntercept";
  static constexpr std::string_view BlueProtocolInterceptKey = "InitStory_Blue_ProtocolIntercept";
  static constexpr std::string_view RedProtocolInterceptKey = "InitStory_Red_ProtocolIntercept";
  static constexpr std::string_view NotEnoughGoldTip = "金币不足喵！";
  static constexpr std::string_view BaseTechPointTipLabel = "基础科研";

  Ref<GuideNode> GreenProtocolGuideNode() const { return GreenProtocolGuideNodeRef; }
  Ref<GuideNode> BlueProtocolGuideNode() const { return BlueProtocolGuideNodeRef; }
  Ref<GuideNode> RedProtocolGuideNode() const { return RedProtocolGuideNodeRef; }
  bool IsEnterAnimating() const { return _isEnterAnimating; }
  // Whether the run is on its way from the choice to the result screen.
  static bool IsTransitioningToAnim();
  static void SetTransitioningToAnim(bool value);

  // Offer only that colour's strategy, while an introduction wants it chosen.
  void ApplyInitStoryGreenRestriction();
  void ApplyInitStoryBlueRestriction();
  void ApplyInitStoryRedRestriction();
  void ResetInitStoryStrategyLimit();

  void OnSubmitClick();
  void OnBackClick();
  Ref<ActiveStateController> Chooser() const { return activeStateController; }

  // Applies a strategy to the record: pays for it, credits the base research points, fires the skills.
  void OnStrategyButtonClick(std::string_view name);
  // The base research points of a use of the strategy at the record's stage; 0 for RED and unknown names.
  static int CalculateBaseTechPoint(const UserCultivateData& record, std::string_view name, int todayStageCount);
  static void CalculateAndApplyBaseTechPoint(UserCultivateData& record, std::string_view name);
  void SpecialSkill(UserCultivateData& record, std::string_view name, int phaseIndex, int strategyLevel);

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;
  void OnCloseView() override;

 private:
  Task<> WaitForEnterAnimationAsync(int version);
  void UpdateViewState();
  void ShowStats();
  bool IsBackBlocked() const;
  void RefreshBackButton();

  Ref<ActiveStateController> activeStateController;
  Ref<QButton> btn_submit;
  Ref<Button> btn_back;
  Ref<Node> ActiveRoot;
  Ref<ObjectShake> Shake;
  Ref<Node> StartPos;
  Ref<Node> EndPos;
  Ref<Node> Bg;
  Ref<TextNumber> WaiGuan;
  Ref<TextNumber> CunChu;
  Ref<TextNumber> WeiDao;
  Ref<TextNumber> YingYang;
  Ref<TextNumber> ZhiLiang;
  Ref<Tentacle2D> tou1;
  Ref<Tentacle2D> tou2;
  Ref<GuideNode> GreenProtocolGuideNodeRef;
  Ref<GuideNode> BlueProtocolGuideNodeRef;
  Ref<GuideNode> RedProtocolGuideNodeRef;
  Ref<Label> PlantName;
  Ref<Label> PlantStage;
  std::shared_ptr<Specialability> special;
  bool _isEnterAnimating = false;
  int _enterAnimationVersion = 0;

  FIELDS_DERIVED(MvpHomePanel, SW_AbstractModule, (activeStateController, Required), (btn_submit, Required), btn_back,
                 ActiveRoot, Shake, StartPos, EndPos, Bg, WaiGuan, CunChu, WeiDao, YingYang, ZhiLiang, tou1, tou2,
                 GreenProtocolGuideNodeRef, BlueProtocolGuideNodeRef, RedProtocolGuideNodeRef, PlantName, PlantStage)
};

}  // namespace sprout
