#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/flow/Task.h"
#include "plants/model/PlantBaseData.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

class BasilAnimBase;
class Button;
class GuideNode;
class Label;
class RadarChartGraphic;
class Tentacle2D;
class TextNumber;
struct UserCultivateData;

// The report after a stage's strategy: the five stats before and after, in numbers and in the radar chart, with the
// change of each, and where the plant stands among its stages. At the final stage the plant is submitted for
// assessment or put into the collection room; before it the player only quits.
class SubmintPlantPanel : public SW_AbstractModule {
 public:
  static constexpr float ChangeWaitSeconds = 1;
  static constexpr float ChartMoveSeconds = 0.5f;
  static constexpr std::string_view FinalStageVerdict = "是否提交到背包里或者前往评定中心？";
  static constexpr std::string_view DeclineVerdict = "植物貌似发育的不太好＞﹏＜";
  static constexpr std::string_view GrowthVerdict = "植物在茁壮成长（*＾-＾*）";
  static constexpr std::string_view SaveFailedTip = "当前植物放入收藏室失败";

  Ref<GuideNode> GreenFinalSubmitGuideNode() const { return GreenFinalSubmitGuideNodeRef; }
  Ref<GuideNode> BlueFinalSubmitGuideNode() const { return BlueFinalSubmitGuideNodeRef; }
  Ref<GuideNode> RedFinalSubmitGuideNode() const { return RedFinalSubmitGuideNodeRef; }

  // Makes a running opening stop at its next check.
  void InvalidateOpenViewRequest() { ++_openViewVersion; }
  static bool ShouldForceInitStoryFinalSubmit();

  void OnSubClick();
  void OnBagClick();
  void OnQuitClick();

  // The verdict before the final stage, from the stats rounded down.
  static std::string_view GrowthVerdictOf(const PlantBaseData& before, const PlantBaseData& after);
  // The change label of one stat, empty for no change.
  static std::string ChangeLabelText(int diff);

  float AddAnimationDuration = 0.8f;
  float TextNumberDuration = 0.75f;
  float EnterAnimationDuration = 1.0f;

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;
  void OnCloseView() override;
  void OnDestroyView() override;

 private:
  Task<> OpenViewAsync(int version);
  bool IsRequestValid(int version) const;
  void ApplyStoryButtonState();

  Ref<Button> SubBtn;
  Ref<Button> BagBtn;
  Ref<Button> QuitBtn;
  Ref<Node> StartPos;
  Ref<Node> EndPos;
  Ref<Node> Bg;
  Ref<Node> EndBg;
  Ref<Node> Seeding;
  Ref<Node> Growth;
  Ref<Node> Maturity;
  Ref<Node> NowStage;
  Ref<Node> Btns;
  Ref<Node> Content;
  Ref<TextNumber> WaiGuan;
  Ref<TextNumber> CunChu;
  Ref<TextNumber> WeiDao;
  Ref<TextNumber> YingYang;
  Ref<TextNumber> ZhiLiang;
  Ref<Label> Des;
  Ref<Label> Name;
  Ref<Label> AddWaiGuan;
  Ref<Label> AddCunChu;
  Ref<Label> AddWeiDao;
  Ref<Label> AddYingYang;
  Ref<Label> AddZhiLiang;
  Ref<RadarChartGraphic> radarChartGraphic;
  Ref<Tentacle2D> tou1;
  Ref<Tentacle2D> tou2;
  Ref<Tentacle2D> tou3;
  Ref<Tentacle2D> tou4;
  Ref<GuideNode> GreenFinalSubmitGuideNodeRef;
  Ref<GuideNode> BlueFinalSubmitGuideNodeRef;
  Ref<GuideNode> RedFinalSubmitGuideNodeRef;

  std::shared_ptr<UserCultivateData> cultivateData;
  Ref<BasilAnimBase> WaiGuanAnim;
  Ref<BasilAnimBase> CunChuAnim;
  Ref<BasilAnimBase> WeiDaoAnim;
  Ref<BasilAnimBase> YingYangAnim;
  Ref<BasilAnimBase> ZhiLiangAnim;
  int _openViewVersion = 0;

  FIELDS_DERIVED(SubmintPlantPanel, SW_AbstractModule, SubBtn, BagBtn, QuitBtn, StartPos, EndPos, Bg, EndBg, Seeding,
                 Growth, Maturity, NowStage, Btns, Content, WaiGuan, CunChu, WeiDao, YingYang, ZhiLiang, Des, Name,
                 AddWaiGuan, AddCunChu, AddWeiDao, AddYingYang, AddZhiLiang, radarChartGraphic, tou1, tou2, tou3, tou4,
                 GreenFinalSubmitGuideNodeRef, BlueFinalSubmitGuideNodeRef, RedFinalSubmitGuideNodeRef,
                 AddAnimationDuration, TextNumberDuration, EnterAnimationDuration)
};

}  // namespace sprout
