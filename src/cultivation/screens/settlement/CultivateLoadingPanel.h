#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/flow/Task.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

class BasilAnimBase;
struct BasilTweenOptions;
class Button;
class HoloTV_Anim;
class Image;
class ObjectShake;
class RadarChartGraphic;
class RichTextTyper;
class Tentacle2D;
struct UserCultivateData;

// The capsule cinematic at the end of a stage: the capsule flies in and swells while its progress ring fills, the line
// is typed, the lids snap shut with a shake and a flicker, the radar chart moves from the stats before the stage's
// strategies to the plant's stats now, and the capsule flies out. It closes itself, and whoever opened it with a
// callback hears it close, however it closed.
class CultivateLoadingPanel : public SW_AbstractModule {
 public:
  static constexpr std::string_view TipLine = "最后的培育阶段...";
  static constexpr float TypeSecondsPerCharacter = 0.015f;
  static constexpr float HoloOpenSeconds = 0.15f;
  static constexpr float LidCloseSeconds = 0.2f;
  static constexpr float ImpactShakeSeconds = 0.2f;
  static constexpr float ChartBackgroundSeconds = 0.5f;
  static constexpr float ChartMoveSeconds = 0.5f;
  static constexpr float ChartHoldSeconds = 1;
  static constexpr float ExitTrailSpeedFactor = 3;
  static constexpr int ChartDimensions = 5;

  float enterDuration = 0.8f;
  float pushDuration = 1.5f;
  float pushScale = 1.2f;
  float exitDuration = 0.5f;
  float progressDuration = 2;

  // Makes a running opening stop at its next check.
  void InvalidateOpenViewRequest() { ++_openViewVersion; }

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;
  void OnCloseView() override;
  void OnDestroyView() override;

 private:
  Task<> PlayOpenSequenceAsync(int version);
  bool IsCurrent(int version) const;
  void ResetVisuals();
  void StartLids(bool reversed, float duration, bool outSine);
  void SetChartFromPreStrategy(const UserCultivateData* record);
  void AnimateChartToCurrent(const UserCultivateData* record);
  void KillTweens();

  Ref<Node> movableRoot;
  Ref<RichTextTyper> TipText;
  Ref<Image> Progress;
  Ref<BasilAnimBase> Gaizi1;
  Ref<BasilAnimBase> Gaizi2;
  Ref<BasilAnimBase> radarChartBG;
  Ref<Button> CloseBtn;
  Ref<Node> StartPos;
  Ref<Node> EndPos;
  Ref<ObjectShake> Shake;
  Ref<Tentacle2D> xian1;
  Ref<Tentacle2D> xian2;
  Ref<Tentacle2D> tou1;
  Ref<Tentacle2D> tou2;
  Ref<HoloTV_Anim> holoTV_G;
  Ref<RadarChartGraphic> radarChartGraphic;

  std::function<void()> callBack;
  int _openViewVersion = 0;
  std::shared_ptr<BasilTweenOptions> _gaizi1Options;
  std::shared_ptr<BasilTweenOptions> _gaizi2Options;
  std::shared_ptr<BasilTweenOptions> _radarChartBgOptions;

  FIELDS_DERIVED(CultivateLoadingPanel, SW_AbstractModule, movableRoot, TipText, Progress, Gaizi1, Gaizi2, radarChartBG,
                 CloseBtn, StartPos, EndPos, Shake, xian1, xian2, tou1, tou2, holoTV_G, radarChartGraphic,
                 enterDuration, pushDuration, pushScale, exitDuration, progressDuration)
};

// An empty screen of the run; nothing opens it.
class CultivatePanel : public SW_AbstractModule {
  FIELDS_DERIVED(CultivatePanel, SW_AbstractModule)
};

}  // namespace sprout
