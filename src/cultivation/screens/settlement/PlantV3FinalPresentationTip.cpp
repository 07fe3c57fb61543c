/*
 * Puts a card's texts, sizes and colours on two labels and switches the title between its own
 * material and a tinted copy. Init must run before the first Show, since a card without a material
 * returns the title to the one remembered there.
 */
#include "cultivation/screens/settlement/PlantV3FinalPresentationTip.h"

#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "home/panels/ShareRewardButton.h"

namespace sprout {

void PlantV3FinalPresentationTip::Init() {
  if (titleText) _defaultTitleMaterial = titleText->GetMaterial();
}

void PlantV3FinalPresentationTip::Show(const Content& content) {
  ApplyTitleMaterial(content);
  if (titleText) {
    titleText->SetLiteral(false);
    titleText->SetText(content.Title());
    titleText->SetFontSize(content.TitleFontSize());
    titleText->SetColor(content.TitleColor());
  }
  if (descText) {
    descText->SetText(content.Subtitle());
    descText->SetFontSize(content.SubtitleFontSize());
    descText->SetColor(content.SubtitleColor());
  }
  // Activated last, so that the card does not appear with the previous texts.
  GetNode().SetActive(true);
}

void PlantV3FinalPresentationTip::Hide() {
  GetNode().SetActive(false);
}

void PlantV3FinalPresentationTip::HideShareButton() {
  if (!shareButton) return;
  shareButton->ResetState();
  shareButton->GetNode().SetActive(false);
}

void PlantV3FinalPresentationTip::ApplyTitleMaterial(const Content& content) {
  ReleaseRuntimeMaterial();
  if (!titleText) return;
  if (!content.TitleMaterial()) {
    titleText->SetMaterial(_defaultTitleMaterial);
    return;
  }
  // The effect values are set on a copy, because writing them to the configured material would
  // change it for everything that shares it.
  _runtimeTitleMaterial = content.TitleMaterial()->Copy();
  _runtimeTitleMaterial->SetLocation(std::string(content.TitleMaterial()->Name()) + std::string(RuntimeMaterialSuffix));
  _runtimeTitleMaterial->SetFloat(EffectIntensityProperty, content.TitleEffectIntensity());
  _runtimeTitleMaterial->SetColor(PearlWhiteProperty, content.PearlWhite());
  _runtimeTitleMaterial->SetColor(SoftBlueProperty, content.SoftBlue());
  _runtimeTitleMaterial->SetColor(SoftPinkProperty, content.SoftPink());
  titleText->SetMaterial(_runtimeTitleMaterial);
}

void PlantV3FinalPresentationTip::ReleaseRuntimeMaterial() {
  _runtimeTitleMaterial.reset();
}

void PlantV3FinalPresentationTip::OnDestroy() {
  // The title gets its own material back only if it still draws with this copy; a material set by
  // other code is left alone.
  if (titleText && _runtimeTitleMaterial && titleText->GetMaterial() == _runtimeTitleMaterial) {
    titleText->SetMaterial(_defaultTitleMaterial);
  }
  ReleaseRuntimeMaterial();
}

}  // namespace sprout
