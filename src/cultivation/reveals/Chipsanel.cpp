/*
 * Turns what the view was opened with into a catalogue chip, fills in its name, description and
 * picture, and lays a foil over the picture. The effect stays hidden until the background
 * animation calls back, or starts at once when there is no such animation. Closing and destruction
 * both release the foil, so the image does not keep the material copy.
 */
#include "cultivation/reveals/Chipsanel.h"

#include "cultivation/engine/chips/PlantV3ProtocolChipCatalog.h"
#include "cultivation/reveals/RevealArt.h"

namespace sprout {

void Chipsanel::OnInitView() {
  BindUIButton(QuitBtn, [this] { CloseView(); });
}

const PlantV3ProtocolChipDefinition* Chipsanel::ResolveChip(const SW_ViewData& msgData) {
  // A definition passed in serves only for its id; the name, texts and rarity shown come from the
  // catalogue's entry.
  if (msgData.Is<PlantV3ProtocolChipDefinition>(0)) {
    return PlantV3ProtocolChipCatalog::Get(msgData.GetValue<PlantV3ProtocolChipDefinition>(0).Id);
  }
  if (msgData.Is<PlantV3ProtocolChipUnlockInfo>(0)) {
    return PlantV3ProtocolChipCatalog::Get(msgData.GetValue<PlantV3ProtocolChipUnlockInfo>(0).ChipId);
  }
  if (msgData.Is<std::string>(0)) return PlantV3ProtocolChipCatalog::Get(msgData.GetValue<std::string>(0));
  return nullptr;
}

void Chipsanel::OnOpenView(const SW_ViewData& msgData) {
  // Without a chip the texts, picture and foil are left alone, and the effect below still plays.
  if (const PlantV3ProtocolChipDefinition* chip = ResolveChip(msgData)) {
    ChipName->SetText(chip->Name);
    ChipDesc->SetText(chip->Description);
    if (!chip->IconPath.empty() && RevealArt::Show(ChipImage, chip->IconPath)) ChipImage->SetPreserveAspect(true);
    const ChipFoilSettings settings{.Play = PlayChipFoilMotion,
                                    .Speed = ChipFoilMotionSpeed,
                                    .TiltAngle = ChipFoilTiltAngle,
                                    .PseudoHeight = ChipFoilPseudoHeight,
                                    .ViewAmplitude = ChipFoilMaterialViewAmp};
    if (ChipMaterialTemplate) _foil.Apply(*this, ChipImage, ChipMaterialTemplate, chip->Rarity, settings);
  }

  ChipFX->GetNode().SetActive(false);
  if (ChipBgAnim) {
    ChipBgAnim->StartAnim({this, &Chipsanel::PlayChipFX});
  } else {
    PlayChipFX();
  }
}

void Chipsanel::PlayChipFX() {
  ChipFX->GetNode().SetActive(true);
  ChipFX->Play(ChipFXAnimName, /*loop=*/true);
}

void Chipsanel::OnCloseView() {
  _foil.Release();
  ChipFX->GetNode().SetActive(false);
}

}  // namespace sprout
