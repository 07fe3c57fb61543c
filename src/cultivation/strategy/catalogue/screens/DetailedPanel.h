#pragma once

#include <memory>
#include <string>

#include "cultivation/strategy/catalogue/IllustratedQueryService.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// One recorded catalogue entry: its picture, texts, first recording, protocol and stats.
class DetailedPanel : public SW_AbstractModule {
 public:
  // "来源协议：" and the protocol's name.
  static std::string ProtocolLine(std::string_view protocolName);
  // "首次收录：" and the local time, to the minute; a dash for a time beyond the calendar.
  static std::string TimeLine(int64_t unixSeconds);

  Ref<Button> QuitBtn;
  Ref<Button> ShareBtn;
  Ref<Label> NameText;
  Ref<Label> DescText;
  Ref<Label> TimeText;
  Ref<Label> ProtocolText;
  Ref<Node> PreviewRoot;
  Ref<Label> AppearanceText;
  Ref<Label> TasteText;
  Ref<Label> QualityText;
  Ref<Label> StorageText;
  Ref<Label> NutritionText;
  float PreviewScale = 0.6f;

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;
  void OnCloseView() override;
  void OnDestroyView() override;

 private:
  void LoadDetail();
  void RefreshDetail();
  void ClearPreview();
  void OnClickQuit();
  void OnShareLinkRequest();

  std::string _entryId;
  std::shared_ptr<IllustratedDetailVM> _detailVm;

  FIELDS_DERIVED(DetailedPanel, SW_AbstractModule, (QuitBtn, Required), (ShareBtn, Required), (NameText, Required),
                 (DescText, Required), (TimeText, Required), (ProtocolText, Required), (PreviewRoot, Required),
                 (AppearanceText, Required), (TasteText, Required), (QualityText, Required), (StorageText, Required),
                 (NutritionText, Required), PreviewScale)
};

}  // namespace sprout
