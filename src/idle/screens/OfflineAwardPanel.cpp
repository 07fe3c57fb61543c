/*
 * Fills the award panel's labels, raises the hang-up level by a random gain after an ad, and
 * restarts the online time when the claim button is pressed. The online time and its award are
 * rewritten by DoUpdate, which stays registered from opening to closing; the level, the ad count
 * and the two award lines wait for RefreshText. A level-up takes three steps: the click spends a
 * use and asks for an ad, the answer saves the new level and starts the slider, and a timer then
 * shows the result. All of them work on the account's game data and save it after changing it.
 */
#include "idle/screens/OfflineAwardPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/system/Random.h"
#include "framework/loop/GameUpdateMgr.h"
#include "framework/text/NumberShowText.h"
#include "game/startup/GameManager.h"
#include "game/startup/account/Account.h"
#include "game/startup/assets/GameConstConfig.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "game/startup/clock/OfflineMgr.h"
#include "platform/ads/ADManager.h"
#include "platform/ads/AD_SceneCode.h"
#include "platform/analytics/AnalysisEventMgr.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

constexpr int SmallestGain = 1;
constexpr int LargestGain = 4;
// The test against this is strictly greater, so of the gains 1 to 4 only 4 vibrates at the Normal
// scale.
constexpr int NormalVibrationGain = 3;
constexpr float FlickerPerGain = 0.7f;

// Neither the account nor its game data is checked for null here, so both have to exist before the
// panel opens.
AccountGameData& Game() {
  return *Account::Instance()->AccountGameData;
}

void MarkGameDirty() {
  Account::Instance()->Save(SaveData::Game);
}

std::string OneDecimal(double value) {
  return fmt::format("{:.1f}", value);
}

// A template that the layout got wrong is shown as it stands, and said once in the log.
std::string FillTemplate(const std::string& pattern, const std::string& perMinute, const std::string& longest) {
  try {
    return FormatText(pattern, perMinute, longest);
  } catch (const std::invalid_argument& failure) {
    Log::Error("[OfflineAward] The award line \"{}\" is no template of {{0}} and {{1}}: {}", pattern, failure.what());
    return pattern;
  }
}

}  // namespace

// The upper limit applies first and the floor of 1 last, so a maxLevel below 1 still gives 1. With
// a maximum of 100, level 98 and a gain of 4 give 100, not 102.
int OfflineAwardPanel::RaisedLevel(int level, int gain, int maxLevel) {
  return std::max(1, std::min(maxLevel, level + gain));
}

// The cast cuts off the fraction, so gains 1, 2, 3 and 4 give 1.4, 2.8 and so on no weight beyond
// whole steps: the strengths are 1, 2, 3 and 3.
int OfflineAwardPanel::FlickerStrength(int gain) {
  return int(float(gain) * FlickerPerGain) + 1;
}

void OfflineAwardPanel::OnInitView() {
  UIManagerExtend::AddListener(_closeBtn->Clicked, {this, [this] { CloseView(); }}, SeAudio::Gameplay_ShortBtn_02);
  BindUIButton(_getBtn, &OfflineAwardPanel::OnClick_GetAward);
  BindUIButton(_upLevelBtn, &OfflineAwardPanel::OnClick_UpLevel);
  // The lines are filled in place, so from the second opening on they no longer hold the templates.
  award1text = _award1Text->Text();
  award2text = _award2Text->Text();
}

void OfflineAwardPanel::OnOpenView(const SW_ViewData&) {
  ADManager::Instance()->EnterAdScenario(AD_Type::AwardVideo, AD_SceneCode::HangUplevel);
  // Puts back the resting look, because the view may have been closed while the slider was still
  // rolling under the mask.
  _upLevelText->GetNode().SetActive(true);
  _upLevelSlider->GetNode().SetActive(false);
  _mask->SetActive(false);
  GameUpdateMgr::Instance()->AddUpdater({this, &OfflineAwardPanel::DoUpdate});
  RefreshText();
}

void OfflineAwardPanel::OnCloseView() {
  // Has to name the same object and method as the AddUpdater call in OnOpenView, since that pair
  // is what identifies the updater.
  GameUpdateMgr::Instance()->RemoveUpdater({this, &OfflineAwardPanel::DoUpdate});
}

void OfflineAwardPanel::RefreshText() {
  const AccountGameData& game = Game();
  // An absent counter reads as no uses left, which agrees with the refusal in OnClick_UpLevel.
  const int usesLeft = game.CurHangUpLevelCount ? game.CurHangUpLevelCount->Read() : 0;
  _adUseCountText->SetText(
      fmt::format("今日可用：{}/{}", usesLeft, GameConstConfig::Instance()->MaxHangUpLevelAdCount));
  _levelText->SetText(fmt::format("LV：{}", game.HangLevel));
  // The longest durations are held in minutes, hence the factor of 60 before they are shown as
  // seconds.
  _award1Text->SetText(FillTemplate(award1text, OneDecimal(AccountGameData::OnlineAwardUnit(game.HangLevel)),
                                    NumberShowText::ShowSecondsTime(double(game.GetMaxOnlineDuration()) * 60)));
  _award2Text->SetText(FillTemplate(award2text, OneDecimal(AccountGameData::OfflineAwardUnit()),
                                    NumberShowText::ShowSecondsTime(double(game.GetMaxOfflineDuration()) * 60)));
}

void OfflineAwardPanel::DoUpdate() {
  const AccountGameData& game = Game();
  const double minutes = game.GetCurTotalOnlineDuration();
  // Claiming opens only once a full minute has been collected; 0.9 minutes leaves the button
  // disabled.
  _getBtn->SetInteractable(minutes >= 1);
  _onlineTimeText->SetText("在线时长:" + NumberShowText::ShowSecondsTime(minutes * 60));
  _onlineAwardText->SetText("领取在线奖励\n<sprite name=xin><b>" +
                            NumberShowText::ShowText(game.GetCurTotalOnlineAward()) + "</b>");
}

void OfflineAwardPanel::OnClick_UpLevel() {
  AccountGameData& game = Game();
  // The button stays clickable when the uses run out, so the refusal and its message come from
  // here.
  if (!game.CurHangUpLevelCount || game.CurHangUpLevelCount->Read() < 1) {
    AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_InvalidWarning);
    UIManagerExtend::OpenPropTip("以达到今日最大观看次数，明天再试！");
    return;
  }
  game.CurHangUpLevelCount->Add(-1);
  MarkGameDirty();
  AnalysisEventMgr::Instance()->MarkPendingAdScene(AD_SceneCode::HangUplevel);
  AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_MechBtn_02);
  ADManager::Instance()->AsyncPlayAD(AD_Type::AwardVideo, AD_SceneCode::HangUplevel,
                                     {this, &OfflineAwardPanel::OnAdAnswered});
}

void OfflineAwardPanel::OnAdAnswered(bool success) {
  if (success) {
    const int gain = Random::Range(SmallestGain, LargestGain + 1);
    AccountGameData& game = Game();
    game.RefreshOfflineAwardLog();
    game.HangLevel = RaisedLevel(game.HangLevel, gain, GameConstConfig::Instance()->MaxHangUpLevel);
    if (game.OnlineAwardDuration) game.OnlineAwardDuration->AddExtraTime(float(OnlineBonusSeconds));
    // The new level is saved before the animation starts. ShowRolledLevel only displays the
    // result, so nothing is lost if the roll is never seen to its end.
    MarkGameDirty();
    _mask->SetActive(true);
    _upLevelSlider->SetValue(0);
    _upLevelSlider->ToValue(1, RollSeconds);
    _upLevelText->GetNode().SetActive(false);
    _upLevelSlider->GetNode().SetActive(true);
    // The timer runs for the same RollSeconds as the slider, so the result appears as the slider
    // reaches 1. The two must change together.
    GameUpdateMgr::Instance()->CreateTimer(RollSeconds, {this, [this, gain] { ShowRolledLevel(gain); }});
  }
  // Runs after a failed ad as well, because the click spent a use without redrawing the count.
  RefreshText();
}

void OfflineAwardPanel::ShowRolledLevel(int gain) {
  EventManager::Instance()->SendEvent(GameEventCode::OnScreenFlicker, FlickerStrength(gain));
  GameManager::Instance()->Vibrator(gain > NormalVibrationGain ? VibratorScale::Normal : VibratorScale::Small);
  AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_CommonWin);
  _mask->SetActive(false);
  // The ten minutes are written into the text, not computed: they stand for OnlineBonusSeconds,
  // 600 / 60 = 10, and have to be edited along with it.
  _upLevelText->SetText(
      fmt::format("随机等级： <color=yellow><b>+{}</b></color>  在线时长: <color=yellow><b>+10分钟", gain));
  _upLevelText->GetNode().SetActive(true);
  _upLevelSlider->GetNode().SetActive(false);
  RefreshText();
}

void OfflineAwardPanel::OnClick_GetAward() {
  AccountGameData& game = Game();
  game.OnlineAwardDurationList.clear();
  game.OnlineAwardDuration = OfflineMgr::Instance()->CreateTimeHandler(0);
  MarkGameDirty();
  RefreshText();
}

}  // namespace sprout
