/*
 * Shows one catalogue entry over the catalogue screen. Opening takes the entry id from the
 * message, builds a view model from the save data and fills the labels and the plant preview from
 * it. Closing clears the preview and shows the catalogue's content again, which IllustratedPanel
 * hid before opening this view.
 */
#include "cultivation/strategy/catalogue/screens/DetailedPanel.h"

#include <cmath>
#include <stdexcept>

#include "cultivation/strategy/catalogue/IllustratedSaveGateway.h"
#include "cultivation/strategy/catalogue/screens/IllustratedPanel.h"
#include "engine/system/Clock.h"
#include "plants/appearance/RenderSystem.h"
#include "platform/taptap/TapTapMomentUtil.h"

namespace sprout {

// A name outside the three is shown as it is: "RED" gives "极限协议", while "X" stays "X".
std::string DetailedPanel::ProtocolLine(std::string_view protocolName) {
  std::string name(protocolName);
  if (protocolName == "GREEN") name = "自然协议";
  if (protocolName == "BLUE") name = "精密协议";
  if (protocolName == "RED") name = "极限协议";
  return "来源协议：" + name;
}

std::string DetailedPanel::TimeLine(int64_t unixSeconds) {
  try {
    return "首次收录：" + Clock::ToLocal(DateTime::FromUnixSeconds(unixSeconds)).Format("yyyy-MM-dd HH:mm");
  } catch (const std::out_of_range&) {
    // Only a damaged file holds a time beyond the calendar.
    return "首次收录：—";
  }
}

void DetailedPanel::OnInitView() {
  BindUIButton(QuitBtn, &DetailedPanel::OnClickQuit, SeAudio::Gameplay_ShortBtn_02);
  BindUIButton(ShareBtn, &DetailedPanel::OnShareLinkRequest, SeAudio::Gameplay_ShortBtn_02);
}

void DetailedPanel::OnOpenView(const SW_ViewData& msgData) {
  // The first message value is the entry id, as IllustratedPanel::OnClickEntry sends it.
  // LoadDetail reads this field, so it must be set first.
  _entryId = msgData.MsgCount() > 0 ? msgData.GetValue<std::string>(0) : std::string();
  LoadDetail();
  RefreshDetail();
}

void DetailedPanel::OnCloseView() {
  ClearPreview();
  // No catalogue may be open at this moment, in which case there is nothing to show again.
  if (const Ref<IllustratedPanel> catalogue = IllustratedPanel::CurrentPanel()) catalogue->SetContentVisible(true);
}

void DetailedPanel::OnDestroyView() {
  if (QuitBtn) QuitBtn->Clicked.Clear();
  if (ShareBtn) ShareBtn->Clicked.Clear();
}

void DetailedPanel::LoadDetail() {
  _detailVm = IllustratedQueryService::BuildDetail(_entryId, IllustratedSaveGateway::Data().get());
}

void DetailedPanel::RefreshDetail() {
  if (!_detailVm) return;
  const IllustratedDetailVM& detail = *_detailVm;
  NameText->SetText(detail.DisplayName);
  DescText->SetText(detail.Description);
  TimeText->SetText(TimeLine(detail.FirstUnlockTimestamp));
  ProtocolText->SetText(ProtocolLine(detail.ProtocolName));
  if (const auto& stats = detail.StatsSnapshot) {
    // Rounds down and drops the decimals, so 12.9 shows as "12".
    const auto whole = [](float value) { return std::to_string(int64_t(std::floor(value))); };
    AppearanceText->SetText(whole(stats->Appearance));
    TasteText->SetText(whole(stats->Taste));
    QualityText->SetText(whole(stats->Quality));
    StorageText->SetText(whole(stats->Storage));
    NutritionText->SetText(whole(stats->Nutrition));
  }
  if (detail.SnapshotSkin && detail.SnapshotSkin->Count() > 0) {
    RenderSystem::Instance()->RenderSnapshotToUI(*detail.SnapshotSkin, detail.CropId, PreviewRoot,
                                                 detail.QualityAtUnlock, PreviewScale, detail.PlantScale,
                                                 detail.TrunkScale, detail.LeafScale, detail.FlowerFruitScale);
  } else {
    // Without a skin to draw, the picture of an entry shown earlier must not stay in the preview.
    ClearPreview();
  }
}

void DetailedPanel::ClearPreview() {
  // Asks whether the render system exists before using it, as closing may come when it does not.
  if (PreviewRoot && RenderSystem::HasInstance()) RenderSystem::ClearUI(PreviewRoot);
}

void DetailedPanel::OnClickQuit() {
  CloseView();
}

void DetailedPanel::OnShareLinkRequest() {
  TapTapMomentUtil::ShareCurrentScreen("分享喵");
}

}  // namespace sprout
