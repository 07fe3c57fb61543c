#pragma once

#include "cultivation/reveals/ChipFoil.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/text/Label.h"
#include "ui/tween/BasilAnim.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// The pop-up for one protocol chip that the player has just unlocked, opened with the chip's definition, its unlock
// info or its id. It shows the chip under its own foil, at the chip's own rarity.
class Chipsanel : public SW_AbstractModule {
 public:
  bool HasFoilTemplate() const { return ChipMaterialTemplate != nullptr; }
  bool HasChipMaterial() const { return _foil.HasMaterial(); }
  bool IsFoilMoving() const { return _foil.IsMoving(); }

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;
  void OnCloseView() override;
  void OnDestroy() override { _foil.Release(); }

 private:
  static const PlantV3ProtocolChipDefinition* ResolveChip(const SW_ViewData& msgData);
  void PlayChipFX();

  Ref<Image> ChipImage;
  Ref<Label> ChipName;
  Ref<Label> ChipDesc;
  std::shared_ptr<Material> ChipMaterialTemplate;
  Ref<ClipPlayer> ChipFX;
  Ref<BasilAnimBase> ChipBgAnim;
  Ref<Button> QuitBtn;
  std::string ChipFXAnimName = "旋转";
  bool PlayChipFoilMotion = true;
  float ChipFoilMotionSpeed = 0.32f;
  float ChipFoilTiltAngle = 28;
  float ChipFoilPseudoHeight = 1.2f;
  float ChipFoilMaterialViewAmp = 1.55f;

  ChipFoil _foil;

  FIELDS_DERIVED(Chipsanel, SW_AbstractModule, (ChipImage, Required), (ChipName, Required), (ChipDesc, Required),
                 ChipMaterialTemplate, (ChipFX, Required), ChipBgAnim, (QuitBtn, Required), ChipFXAnimName,
                 PlayChipFoilMotion, ChipFoilMotionSpeed, ChipFoilTiltAngle, ChipFoilPseudoHeight,
                 ChipFoilMaterialViewAmp)
};

}  // namespace sprout
