#pragma once

#include <string>

#include "engine/text/Label.h"
#include "framework/settings/SingleScriptableObject.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// The texts of the game's own agreement pages, shown while the build names no address for them.
class LocalAgreementConfig : public SingleScriptableObject<LocalAgreementConfig> {
 public:
  std::string PrivacyText;
  std::string ServiceText;

  FIELDS(LocalAgreementConfig, PrivacyText, ServiceText)
};

// One of the game's own agreement pages: opened with its title and its text.
class AgreementPanel : public SW_AbstractModule {
 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;

 private:
  Ref<Label> _title;
  Ref<Label> _content;
  Ref<Button> _closeBtn;

  FIELDS_DERIVED(AgreementPanel, SW_AbstractModule, (_title, Required), (_content, Required), (_closeBtn, Required))
};

}  // namespace sprout
