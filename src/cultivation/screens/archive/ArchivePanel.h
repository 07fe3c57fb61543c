#pragma once

#include "cultivation/screens/archive/SlotMachineController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/text/Label.h"
#include "story/guides/GuideNode.h"
#include "ui/motion/ObjectShake.h"
#include "ui/motion/Tentacle2D.h"
#include "ui/tween/BasilAnim.h"
#include "ui/view/SW_AbstractModule.h"
#include "ui/widgets/buttons/QButton.h"

namespace sprout {

// The seed draw: a spin of the slot machine picks the crop of the next run, and Start begins it. Its view is made anew
// for each opening, since closing lets go of the machine's end of spin.
class ArchivePanel : public SW_AbstractModule {
 public:
  static constexpr float EnterAnimationDuration = 1.0f;
  static constexpr std::string_view GreenArchiveInterceptKey = "InitStory_Green_ArchiveIntercept";
  static constexpr std::string_view BlueArchiveInterceptKey = "InitStory_Blue_ArchiveIntercept";
  static constexpr std::string_view RedArchiveInterceptKey = "InitStory_Red_ArchiveIntercept";
  static constexpr std::string_view SpinButtonDefaultText = "点击抽取";
  static constexpr std::string_view RetryButtonText = "再抽一次";
  static constexpr std::string_view StartButtonText = "开始培养";
  static constexpr std::string_view CardShapeGuideKey = "PlantV3_CardShapeGuide";

  // Opens the run screen on a run that has just been made; before the first run, the lesson on cards comes first.
  static void OpenNewRunScreen();

  // The steps of the green introduction on the spin and start buttons.
  Ref<GuideNode> GreenSeedSpinGuideNode() const { return GreenSeedSpinGuideNodeRef; }
  Ref<GuideNode> GreenSeedCultivateGuideNode() const { return GreenSeedCultivateGuideNodeRef; }
  // A seed has been won and a run can start.
  bool IsStartCultivateReady() const { return _isStartCultivateReady; }
  bool IsEnterAnimating() const { return _isEnterAnimating; }
  // A spin is under way, and its result not yet shown. A won seed that waits for Start is not.
  bool IsSpinFlowLocked() const { return _isSpinFlowLocked && !_isStartCultivateReady; }
  // The quit button does nothing now.
  bool IsSelfCloseBlocked() const { return _isEnterAnimating || _isSpinFlowLocked; }

  // For the idle robot.
  bool CanAfkSpin() const;
  bool CanAfkStartCultivate() const;
  Ref<Node> GetAfkSpinTarget() const;
  Ref<Node> GetAfkStartCultivateTarget() const;
  void ExecuteAfkSpin();
  void ExecuteAfkStartCultivate();

  Ref<SlotMachineController> SlotMachine() const { return slotMachineController; }

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& data) override;
  void OnCloseView() override;
  void OnDestroyView() override;

 private:
  enum class ButtonState { SpinReady, SpinRunning, CultivateReady, Retry };

  void OnSpinBtnClick();
  void OnStartBtnClick();
  void OnQuitBtnClick();
  void OnSpinStart();
  void OnSpinDataReady(SlotMachineSpinResult result);
  void OnSpinEnd(SlotMachineSpinResult result);
  void OnLeverPulled();
  void ShowWonSeed(const SlotMachineSpinResult& result);
  void EnterState(ButtonState state);
  void RefreshQuitButton();
  void ClearResultLabels();
  Task<> FinishEnterLater(int version);
  static void BeginProtectedIntercepts();
  static void EndIntercepts();
  static std::string DisplayName(int cropId, const std::string& rowName);

  Ref<SlotMachineController> slotMachineController;
  Ref<ObjectShake> shake;
  Ref<QButton> StartBtn;
  Ref<QButton> SubBtn;
  Ref<QButton> QuitBtn;
  Ref<Node> StartPos;
  Ref<Node> EndPos;
  Ref<Node> Bg;
  Ref<ClipPlayer> animator;
  Ref<Tentacle2D> tou1;
  Ref<Tentacle2D> tou2;
  Ref<Label> PlantName;
  Ref<Label> WaiGuan;
  Ref<Label> WeiDao;
  Ref<Label> CunChu;
  Ref<Label> ZhiLiang;
  Ref<Label> YingYang;
  Ref<Node> Light;
  Ref<GuideNode> GreenSeedSpinGuideNodeRef;
  Ref<GuideNode> GreenSeedCultivateGuideNodeRef;

  bool _isStartCultivateReady = false;
  bool _isEnterAnimating = false;
  bool _isSpinFlowLocked = false;
  int _enterAnimationVersion = 0;
  bool _isClosed = false;
  Ref<BasilAnimBase> waiGuanAnim;
  Ref<BasilAnimBase> weiDaoAnim;
  Ref<BasilAnimBase> cunChuAnim;
  Ref<BasilAnimBase> yingYangAnim;
  Ref<BasilAnimBase> zhiLiangAnim;

  FIELDS_DERIVED(ArchivePanel, SW_AbstractModule, (slotMachineController, Required), shake, (StartBtn, Required),
                 (SubBtn, Required), (QuitBtn, Required), StartPos, EndPos, Bg, animator, tou1, tou2,
                 (PlantName, Required), (WaiGuan, Required), (WeiDao, Required), (CunChu, Required),
                 (ZhiLiang, Required), (YingYang, Required), Light, GreenSeedSpinGuideNodeRef,
                 GreenSeedCultivateGuideNodeRef)
};

}  // namespace sprout
