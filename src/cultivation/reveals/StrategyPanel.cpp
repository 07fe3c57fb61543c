#include "cultivation/reveals/StrategyPanel.h"

#include "cultivation/reveals/RevealArt.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "plants/strategy/PlantStrategySystem.h"

namespace sprout {

namespace {

constexpr std::string_view Suffix = "培育";
constexpr std::string_view FxClip = "旋转";

bool IsRed(std::string_view name) {
  return name.size() == 3 && std::tolower(name[0]) == 'r' && std::tolower(name[1]) == 'e' &&
         std::tolower(name[2]) == 'd';
}

}  // namespace

void StrategyPanel::OnInitView() {
  BindUIButton(QuitButton, [this] { CloseView(); });
}

void StrategyPanel::OnOpenView(const SW_ViewData& msgData) {
  QuitButton->SetInteractable(false);
  ReleaseProtocolIconMaterial();
  audioTrack = AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_Win_A, 1);
  const std::string name = msgData.GetValueOr<std::string>(0);
  const std::shared_ptr<StrategyConfig> config =
      name.empty() ? nullptr : PlantStrategySystem::Instance()->GetStrategyConfig(name);
  // Nothing to reveal: the card would otherwise never let the player go.
  if (!config) {
    QuitButton->SetInteractable(true);
    return;
  }

  StrategyName->SetText(config->displayName + std::string(Suffix));
  StrategyDesc->SetText(config->description);
  OnLoadIcon(name);
  ApplyProtocolIconMaterial(name);
  StrategyBgAnim->StartAnim({this, &StrategyPanel::OnRevealed});
}

void StrategyPanel::OnLoadIcon(const std::string& name) {
  RevealArt::Show(StrategyIcon, RevealArt::UpPath(name, "Level"));
  RevealArt::Show(StrategyBg, RevealArt::UpPath(name, "Bg"));
  StrategyBg->SetNativeSize();
  StrategyIcon->SetNativeSize();
}

void StrategyPanel::ApplyProtocolIconMaterial(const std::string& name) {
  _foil.Apply(*this, StrategyIcon, protocolChipMaterialTemplate, ResolveProtocolUnlockRarity(name), FoilSettings());
}

PlantV3ProtocolChipRarity StrategyPanel::ResolveProtocolUnlockRarity(const std::string& name) const {
  return IsRed(name) ? PlantV3ProtocolChipRarity::Rainbow : protocolUnlockIconRarity;
}

void StrategyPanel::OnRevealed() {
  StrategyFX->Play(FxClip, /*loop=*/true);
  QuitButton->SetInteractable(true);
}

void StrategyPanel::OnCloseView() {
  audioTrack.Kill(0);
  audioTrack = {};
  ReleaseProtocolIconMaterial();
}

ChipFoilSettings StrategyPanel::FoilSettings() const {
  return {.Play = playProtocolFoilMotion,
          .Speed = protocolFoilMotionSpeed,
          .TiltAngle = protocolFoilTiltAngle,
          .PseudoHeight = protocolFoilPseudoHeight,
          .ViewAmplitude = protocolFoilMaterialViewAmp};
}

}  // namespace sprout
