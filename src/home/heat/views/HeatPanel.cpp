/*
 * Shows the current heat as a percentage and as a needle on a dial, and plays a rewarded video
 * that pays gold and research points. Opening sets the text at once but lets the needle turn only
 * after the background animation; from then on, heat events move both. The video's callback only
 * sends reward events, so the dial changes through Heat_ValueChanged and not from the click.
 */
#include "home/heat/views/HeatPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "home/heat/HeatEngineConfig.h"
#include "home/heat/HeatEngineManager.h"
#include "platform/ads/ADManager.h"
#include "platform/ads/AD_SceneCode.h"
#include "story/quests/MainQuestVarKeys.h"
#include "story/quests/QuestManager.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

constexpr int AdRewardUnits = 3;

}  // namespace

// Heat outside 0 to 100 is clamped, so the needle can't leave the dial: 25 gives 0.25 * -180 + 90
// = 45, and 130 gives -90.
float HeatPanel::PointerAngle(int heat) {
  const float t = std::clamp(float(heat) / 100, 0.0f, 1.0f);
  return t * (POINTER_MAX_ANGLE - POINTER_MIN_ANGLE) + POINTER_MIN_ANGLE;
}

void HeatPanel::OnInitView() {
  BindUIButton(QuitBtn, [this] { CloseView(); }, SeAudio::Gameplay_ShortBtn_02);
  BindUIButton(WatchBtn, &HeatPanel::WatchClick, SeAudio::Gameplay_MechBtn_02);
  // The engine tells of each change: a video, the day's reset, a cooldown's end.
  BindUIEvent(GameEventCode::Heat_ValueChanged, [this](const EventArg&) { OnHeatChanged(); });
}

void HeatPanel::OnOpenView(const SW_ViewData&) {
  QuestManager::Instance()->SetQuestVar(std::string(MainQuestVarKeys::OpenHeat), 1, false);
  ADManager::Instance()->EnterAdScenario(AD_Type::AwardVideo, AD_SceneCode::AdHeatReWard);
  ShowHeat();
  _isPointerShown = false;
  const auto showPointer = [this] {
    _isPointerShown = true;
    RefreshPointer(true);
  };
  if (BgAnim) {
    // The flag is cleared before this call, so a heat change during the animation updates the text
    // alone.
    BgAnim->StartAnim({this, showPointer});
  } else {
    showPointer();
  }
}

void HeatPanel::ShowHeat() {
  Heat->SetText(fmt::format("{}%", HeatEngineManager::Instance()->CurrentHeat()));
}

void HeatPanel::OnHeatChanged() {
  // The event is bound once at init, not per opening, so it can arrive while the panel is closed.
  if (!ViewConnector || !ViewConnector->IsOpen()) return;
  ShowHeat();
  // During the opening animation the needle waits: the animation's end turns it to the heat of that moment.
  if (_isPointerShown) RefreshPointer(true);
}

void HeatPanel::RefreshPointer(bool animated) {
  const float target = PointerAngle(HeatEngineManager::Instance()->CurrentHeat());
  if (!animated) {
    Point->SetLocalEulerAngles(Vec3(0, 0, target));
    return;
  }
  float start = Point->LocalEulerAngles().z;
  // Brings the angle into PointerAngle's signed range: 315 becomes -45. Otherwise a turn from
  // there to 0 would sweep through 315 degrees instead of 45.
  if (start > 180) start -= 360;
  // A second change may come while the needle still moves; two live tweens would both write its
  // angle.
  if (_pointerTween) _pointerTween->Kill();
  _pointerTween = BasilTween::Create(
      Callback<float>(this,
                      [needle = Point](float angle) {
                        if (needle) needle->SetLocalEulerAngles(Vec3(0, 0, angle));
                      }),
      start, target, BasilTweenOptions::Create(TweenType::Game, PointEulerAnimTime, BasilEaseMethod::OutBack));
  _pointerTween->Start(0);
}

void HeatPanel::WatchClick() {
  ADManager::Instance()->AsyncPlayAD(
      AD_Type::AwardVideo, AD_SceneCode::AdHeatReWard,
      {this, [](bool success) {
         // A video that fails pays nothing.
         if (!success) return;
         EventManager::Instance()->SendEvent(GameEventCode::AddGold, AdRewardUnits * HeatEngineConfig::DynamicUg());
         EventManager::Instance()->SendEvent(GameEventCode::AddRP, AdRewardUnits * HeatEngineConfig::DynamicUr());
       }});
}

void HeatPanel::OnCloseView() {
  if (_pointerTween) _pointerTween->Kill();
  _pointerTween.reset();
}

}  // namespace sprout
