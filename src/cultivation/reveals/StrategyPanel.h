#pragma once

#include "cultivation/reveals/ChipFoil.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/text/Label.h"
#include "game/startup/audio/AudioTrack.h"
#include "ui/tween/BasilAnim.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// The card that reveals a protocol, opened with its colour name: its name, its description and its icon under a
// moving foil. It can be closed once its reveal has played.
class StrategyPanel : public SW_AbstractModule {
 public:
  void OnLoadIcon(const std::string& name);
  void ApplyProtocolIconMaterial(const std::string& name);
  void ReleaseProtocolIconMaterial() { _foil.Release(); }
  PlantV3ProtocolChipRarity ResolveProtocolUnlockRarity(const std::string& name) const;
  void ApplyProtocolFoilMotion() const { _foil.ApplyPose(FoilSettings()); }
  void StartProtocolFoilMotion() { _foil.Start(*this, FoilSettings()); }
  void StopProtocolFoilMotion() { _foil.Stop(); }

  bool IsFoilMoving() const { return _foil.IsMoving(); }

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;
  void OnCloseView() override;
  void OnDestroy() override { _foil.Release(); }

 private:
  void OnRevealed();
  ChipFoilSettings FoilSettings() const;

  Ref<Image> StrategyBg;
  Ref<Image> StrategyIcon;
  Ref<Label> StrategyName;
  Ref<Label> StrategyDesc;
  Ref<Button> QuitButton;
  Ref<ClipPlayer> StrategyFX;
  Ref<BasilAnimBase> StrategyBgAnim;
  std::shared_ptr<Material> protocolChipMaterialTemplate;
  PlantV3ProtocolChipRarity protocolUnlockIconRarity = PlantV3ProtocolChipRarity::Rainbow;
  bool playProtocolFoilMotion = true;
  float protocolFoilMotionSpeed = 0.28f;
  float protocolFoilTiltAngle = 16;
  float protocolFoilPseudoHeight = 0.82f;
  float protocolFoilMaterialViewAmp = 1.15f;

  AudioTrackHandle audioTrack;
  ChipFoil _foil;

  FIELDS_DERIVED(StrategyPanel, SW_AbstractModule, (StrategyBg, Required), (StrategyIcon, Required),
                 (StrategyName, Required), (StrategyDesc, Required), (QuitButton, Required), (StrategyFX, Required),
                 (StrategyBgAnim, Required), protocolChipMaterialTemplate, protocolUnlockIconRarity,
                 playProtocolFoilMotion, protocolFoilMotionSpeed, protocolFoilTiltAngle, protocolFoilPseudoHeight,
                 protocolFoilMaterialViewAmp)
};

}  // namespace sprout
