#include "home/panels/SurveyPanel.h"

#include "engine/flow/Waits.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "home/heat/HeatEngineConfig.h"
#include "platform/taptap/TapTapMomentUtil.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"
#include "ui/view/helpers/UIKit.h"

namespace sprout {

namespace {

constexpr float TypingSeconds = 1;
constexpr float ShakeSeconds = 0.15f;
constexpr float ShakeStrength = 0.3f;

}  // namespace

void SurveyPanel::OnInitView() {
  BindUIButton(SubBtn, &SurveyPanel::OnSubClick, SeAudio::Gameplay_MechBtn_01);
  BindUIButton(QuitBtn, [this] { CloseView(); }, SeAudio::Gameplay_ShortBtn_02);
  shake->RefreshStartPos();
  SubBtn->GetNode().SetActive(false);
  QuitBtn->GetNode().SetActive(false);
}

void SurveyPanel::OnOpenView(const SW_ViewData&) {
  SubBtn->GetNode().SetActive(false);
  QuitBtn->GetNode().SetActive(false);
  StartContentTyping();
}

void SurveyPanel::StartContentTyping() {
  Content->ShowText(std::string(Message), TypingSeconds, {this, [this] { OnContentComplete(); }});
}

Task<> SurveyPanel::OnContentComplete() {
  AudioManagerExpend::PlaySoundEffect(SeAudio::Get_Rewarad);
  const Vec2 point = UIKit::GetUIScreenPos(GetNode());
  EventManager::Instance()->SendEvent(GameEventCode::AddGoldByAnim, HeatEngineConfig::DynamicUg(), point);
  EventManager::Instance()->SendEvent(GameEventCode::AddRpByAnim, HeatEngineConfig::DynamicUr(), point);
  shake->ShakeFor(ShakeSeconds, ShakeStrength);
  SubBtn->GetNode().SetActive(true);
  co_await Delay(animDelay);
  // Closed meanwhile.
  if (!ViewConnector || !ViewConnector->IsOpen()) co_return;
  QuitBtn->GetNode().SetActive(true);
}

void SurveyPanel::OnSubClick() {
  TapTapMomentUtil::OpenReview();
  CloseView();
}

}  // namespace sprout
