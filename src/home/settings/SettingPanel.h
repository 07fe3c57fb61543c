#pragma once

#include <string>

#include "engine/flow/Task.h"
#include "engine/text/Label.h"
#include "ui/view/SW_AbstractModule.h"
#include "ui/widgets/values/GameSlider.h"

namespace sprout {

// The settings: music and sound volumes and vibration strength, heard and felt at once and kept in the system
// document; the version; the maker's page, the players' QQ group and the two agreements.
class SettingPanel : public SW_AbstractModule {
 public:
  static constexpr int ShakeSliderInitDelayMs = 400;
  static constexpr std::string_view UserAgreementMetaKey = "USER_AGREEMENT";
  static constexpr std::string_view PrivacyAgreementMetaKey = "PRIVACY_AGREEMENT";
  static constexpr std::string_view PrivacyTitle = "隐私政策";
  static constexpr std::string_view ServiceTitle = "服务协议";

  // The maker's pages and the group's key come from the settings, and each may be empty.
  static std::string UserAgreementUrl();
  static std::string PrivacyAgreementUrl();
  static std::string url();
  static std::string QQGroupKey();

  void OnClick_Back();
  void OnClick_About();
  void OnClick_QQ() { OpenQQGroup(); }
  void OnClick_PrivacyAgreement();
  void OnClick_UserAgreement();
  void BGMChange(float value);
  void SEChange(float value);
  void ShakeChange(float value);

  void OpenAgreementPage(const std::string& title, std::string_view metaKey, const std::string& defaultUrl);
  static std::string GetAgreementUrlFromMetaData(std::string_view metaKey, const std::string& defaultUrl);

  void BeginIgnoreShakeSliderChange();
  Task<> DelayEnableShakeSliderChange(int token);

  bool IsIgnoringShakeChange() const { return _ignoreShakeChange; }
  // The version label's text with the versions in its "{0}".
  static std::string FormatVersion(std::string_view format, std::string_view appVersion, std::string_view assetVersion,
                                   int channel);

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;
  void OnCloseView() override;

 private:
  Task<> OpenQQGroup();

  Ref<Button> _backBtn;
  Ref<Button> _aboutBtn;
  Ref<Button> _QQBtn;
  Ref<Button> _privacyBtn;
  Ref<Button> _serviceBtn;
  Ref<GameSlider> _bgmSlider;
  Ref<GameSlider> _seSlider;
  Ref<GameSlider> _shakeSlider;
  Ref<Label> _version;
  // The label's own text, read once: the format of what it shows.
  std::string _versionFormat;
  bool _ignoreShakeChange = false;
  int _shakeInitToken = 0;

  FIELDS_DERIVED(SettingPanel, SW_AbstractModule, (_backBtn, Required), (_aboutBtn, Required), (_QQBtn, Required),
                 (_privacyBtn, Required), (_serviceBtn, Required), (_bgmSlider, Required), (_seSlider, Required),
                 (_shakeSlider, Required), (_version, Required))
};

}  // namespace sprout
