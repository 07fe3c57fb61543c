/*
 * Runs the settings view: sliders for music, sound and vibration, the version text, and the
 * buttons that lead out of the game. OnInitView wires the controls once, OnOpenView moves the
 * sliders to the stored values, and OnCloseView saves the system document. Because setting the
 * vibration slider would itself count as a change, a flag guarded by a token mutes the buzz for a
 * short time after opening. The agreement buttons try a configured address first and fall back to
 * the game's own page.
 */
#include "home/settings/SettingPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/flow/Waits.h"
#include "engine/host/Application.h"
#include "framework/saves/SaveData.h"
#include "framework/settings/GameGlobalConfig.h"
#include "game/startup/GameManager.h"
#include "game/startup/account/Account.h"
#include "game/startup/assets/AssetManager.h"
#include "game/startup/audio/AudioManager.h"
#include "home/achievements/AchievementMgr.h"
#include "home/settings/AgreementPanel.h"
#include "home/settings/QQGroupJumpHelper.h"
#include "platform/device/AgreementPages.h"
#include "platform/device/LaunchAppUtils.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/UIPanel.h"

namespace sprout {

namespace {

// The sliders run from 0 to 100, while the stored values are fractions: 0.5 is shown as 50, and
// the change handlers multiply by 0.01 to get 0.5 back.
constexpr float SliderMax = 100;
constexpr float SliderMoveSeconds = 0.35f;

// Takes a pointer to the wanted member, so the getters share one null check; without loaded
// settings the result is an empty string.
std::string Setting(std::string GameGlobalConfig::* member) {
  const std::shared_ptr<GameGlobalConfig> settings = GameGlobalConfig::Instance();
  return settings ? (*settings).*member : std::string();
}

// The game's own page, for an agreement whose address the build does not name.
void OpenLocalAgreement(const std::string& title) {
  const std::shared_ptr<LocalAgreementConfig> texts = LocalAgreementConfig::Instance();
  // Any title other than PrivacyTitle selects the service text.
  const std::string& text = title == SettingPanel::PrivacyTitle ? texts->PrivacyText : texts->ServiceText;
  UIManager::Instance()->OpenView(UIPanel::AgreementPanel, SW_ViewData(title, text));
}

}  // namespace

std::string SettingPanel::UserAgreementUrl() {
  return Setting(&GameGlobalConfig::UserAgreementUrl);
}
std::string SettingPanel::PrivacyAgreementUrl() {
  return Setting(&GameGlobalConfig::PrivacyAgreementUrl);
}
std::string SettingPanel::url() {
  return Setting(&GameGlobalConfig::HomePageUrl);
}
std::string SettingPanel::QQGroupKey() {
  return Setting(&GameGlobalConfig::QQGroupKey);
}

void SettingPanel::OnInitView() {
  UIManagerExtend::AddListener(_backBtn->Clicked, {this, &SettingPanel::OnClick_Back}, SeAudio::Gameplay_ShortBtn_02);
  UIManagerExtend::AddListener(_aboutBtn->Clicked, {this, &SettingPanel::OnClick_About}, SeAudio::Gameplay_MechBtn_01);
  UIManagerExtend::AddListener(_QQBtn->Clicked, {this, &SettingPanel::OnClick_QQ}, SeAudio::Gameplay_MechBtn_01);
  UIManagerExtend::AddListener(_privacyBtn->Clicked, {this, &SettingPanel::OnClick_PrivacyAgreement},
                               SeAudio::Gameplay_MechBtn_01);
  UIManagerExtend::AddListener(_serviceBtn->Clicked, {this, &SettingPanel::OnClick_UserAgreement},
                               SeAudio::Gameplay_MechBtn_01);
  _bgmSlider->OnValueChange.Add(this, &SettingPanel::BGMChange);
  _seSlider->OnValueChange.Add(this, &SettingPanel::SEChange);
  _shakeSlider->OnValueChange.Add(this, &SettingPanel::ShakeChange);
  // Has to be read before OnOpenView first writes to the label, since after that the placeholder
  // is gone and a second opening would have no format.
  _versionFormat = _version->Text();
}

void SettingPanel::OnOpenView(const SW_ViewData&) {
  // The maximum comes before the values, which are already scaled to it.
  for (const Ref<GameSlider>& slider : {_bgmSlider, _seSlider, _shakeSlider})
    slider->SetMaxValue(SliderMax);
  // Raised before the sliders start to move, so the vibration slider's own glide to its stored
  // value does not shake the device.
  BeginIgnoreShakeSliderChange();
  const AccountSystemData& stored = *Account::Instance()->AccountSystemData;
  _bgmSlider->ToValue(stored.BGMValue * SliderMax, SliderMoveSeconds);
  _seSlider->ToValue(stored.SEValue * SliderMax, SliderMoveSeconds);
  _shakeSlider->ToValue(stored.ShakeValue * SliderMax, SliderMoveSeconds);
  const std::shared_ptr<GameGlobalConfig> settings = GameGlobalConfig::Instance();
  const int channel = settings ? int(settings->Channel) : 0;
  _version->SetText(FormatVersion(_versionFormat, Application::Version, AssetManager::GetCurVersion(), channel));
}

std::string SettingPanel::FormatVersion(std::string_view format, std::string_view appVersion,
                                        std::string_view assetVersion, int channel) {
  // App version "1.2", asset version "34" and channel 5 give "1.2.[34.5]".
  const std::string version = std::string(appVersion) + FormatText(".[{0}.{1}]", assetVersion, channel);
  try {
    return FormatText(format, version);
  } catch (const std::invalid_argument& failure) {
    // A label text that is not a valid format costs only its decoration: the bare version is
    // shown.
    Log::Warning("[SettingPanel] 版本文字格式有误：{}", failure.what());
    return version;
  }
}

void SettingPanel::OnCloseView() {
  _ignoreShakeChange = false;
  // Makes a wait that is still running stale, so it cannot lower the flag of a later opening.
  ++_shakeInitToken;
  Account::Instance()->Save(SaveData::System);
}

void SettingPanel::BeginIgnoreShakeSliderChange() {
  _ignoreShakeChange = true;
  DelayEnableShakeSliderChange(++_shakeInitToken);
}

Task<> SettingPanel::DelayEnableShakeSliderChange(int token) {
  // The 400 ms outlast the slider's glide of 0.35 s, so the flag falls after the last change the
  // glide causes.
  co_await Delay(float(ShakeSliderInitDelayMs) / 1000.0f);
  // The panel may be destroyed during the wait, so this check comes before its members are read.
  if (IsDestroyed()) co_return;
  // Opening, closing and reopening quickly takes the token from 1 to 3: the first wait, holding 1,
  // does nothing, and the one holding 3 lowers the flag.
  if (token == _shakeInitToken) _ignoreShakeChange = false;
}

void SettingPanel::BGMChange(float value) {
  AudioManager::Instance()->SetMusicValue(value * 0.01f);
}

void SettingPanel::SEChange(float value) {
  AudioManager::Instance()->SetSoundValue(value * 0.01f);
}

// The strength is written at every change, and the flag holds back only the buzz.
void SettingPanel::ShakeChange(float value) {
  Account::Instance()->AccountSystemData->ShakeValue = value * 0.01f;
  if (!_ignoreShakeChange) GameManager::Instance()->Vibrator(VibratorScale::Normal);
}

void SettingPanel::OnClick_Back() {
  CloseView();
}

void SettingPanel::OnClick_About() {
  const std::string home = url();
  if (home.empty()) {
    Log::Info("[SettingPanel] 本版本未设置官网地址");
  } else {
    AppLauncher::Get().OpenUrl(home);
  }
  // Runs whether or not a home page address was set.
  AchievementMgr::Instance()->Push(AchievementCode::None, 1);
  Log::Info("[SettingPanel] 成就计数 None = {}", AchievementMgr::Instance()->GetAchieveCount(AchievementCode::None));
}

void SettingPanel::OnClick_PrivacyAgreement() {
  OpenAgreementPage(std::string(PrivacyTitle), PrivacyAgreementMetaKey, PrivacyAgreementUrl());
}

void SettingPanel::OnClick_UserAgreement() {
  OpenAgreementPage(std::string(ServiceTitle), UserAgreementMetaKey, UserAgreementUrl());
}

// The value under the meta key takes precedence, and the default from the settings is handed along
// for when there is none.
std::string SettingPanel::GetAgreementUrlFromMetaData(std::string_view metaKey, const std::string& defaultUrl) {
  return AgreementPages::Get().MetaData(metaKey, defaultUrl);
}

void SettingPanel::OpenAgreementPage(const std::string& title, std::string_view metaKey,
                                     const std::string& defaultUrl) {
  // An empty address opens the game's own page. If reading the address or opening the page throws,
  // the default address goes to the browser, or again the game's own page when that default is
  // empty.
  try {
    const std::string address = GetAgreementUrlFromMetaData(metaKey, defaultUrl);
    if (address.empty()) return OpenLocalAgreement(title);
    AgreementPages::Get().Open(title, address);
  } catch (const std::exception& failure) {
    Log::Error("[SettingPanel] 打开协议页失败: {}", failure.what());
    if (defaultUrl.empty()) return OpenLocalAgreement(title);
    AppLauncher::Get().OpenUrl(defaultUrl);
  }
}

Task<> SettingPanel::OpenQQGroup() {
  // ViewConnector is passed as the tapped panel, so no link opens once this view has been closed.
  co_await QQGroupJumpHelper::OpenAsync("[SettingPanel]", QQGroupKey(), ViewConnector);
}

}  // namespace sprout
