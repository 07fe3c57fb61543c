/*
 * Runs two small screens. The seed reveal shows a crop's picture and name with a random serial
 * number, and keeps its close button off until the background animation calls OnRevealed, which
 * also starts the looping effect. The settlement screen has one button, which opens the home
 * screen and closes its own.
 */
#include "cultivation/reveals/SeedPanel.h"

#include "cultivation/reveals/RevealArt.h"
#include "engine/system/Random.h"
#include "framework/tables/RofManagerConfig.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "ui/view/UIManager.h"

namespace sprout {

namespace {

constexpr int MaxSerialNumber = 999;

// A missing table or an unknown id gives an empty name, and the label then reads only "种子".
std::string CropName(int cropId) {
  const auto* table = RofManagerConfig::Instance()->RofCropsTable();
  const RofCropsRow* crop = table ? table->GetDataByID(cropId) : nullptr;
  return crop ? crop->Name : std::string();
}

}  // namespace

void SeedPanel::OnInitView() {
  BindUIButton(CloseBtn, &SeedPanel::OnCloseBtnClick, SeAudio::Gameplay_ShortBtn_02);
}

void SeedPanel::OnOpenView(const SW_ViewData& msgData) {
  AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_Win_S, 1);
  CloseBtn->SetInteractable(false);
  const int cropId = msgData.IsNotNull(0) ? msgData.GetNumber<int>(0) : 0;
  RevealArt::Show(SeedImage, "AutoSource/UI/Seed/" + std::to_string(cropId));
  SeedName->SetText(CropName(cropId) + "种子");
  // Drawn anew at each opening and not padded, so 7 reads "NO.7".
  SeedNumber->SetText("NO." + std::to_string(Random::Range(0, MaxSerialNumber + 1)));
  BgAnim->StartAnim({this, &SeedPanel::OnRevealed});
}

void SeedPanel::OnRevealed() {
  SeedFX->Play(AnimName, /*loop=*/true);
  CloseBtn->SetInteractable(true);
}

void SeedPanel::OnCloseBtnClick() {
  UIManager::Instance()->CloseView(UIPanel::SeedPanel);
}

void SettlementPanel::OnInitView() {
  BindUIButton(GetBtn, &SettlementPanel::OnGetBtnClick);
}

void SettlementPanel::OnGetBtnClick() {
  UIManager::Instance()->OpenView(UIPanel::HomePanel);
  UIManager::Instance()->CloseView(UIPanel::SettlementPanel);
}

}  // namespace sprout
