#pragma once

#include <memory>
#include <string_view>

#include "cultivation/screens/settlement/PlantV3FinalPresentationConfig.h"
#include "engine/scene/Component.h"

namespace sprout {

class Label;
class Material;
class ShareRewardButton;

// The title card over the settled plant: a title and a line under it, drawn with the pearl effect for an evolved
// plant, and the share button of an evolution. What it shows is decided by the evolution presenter.
class PlantV3FinalPresentationTip : public Component {
 public:
  static constexpr std::string_view RuntimeMaterialSuffix = " (SuperTip Runtime)";
  static constexpr std::string_view EffectIntensityProperty = "_EffectIntensity";
  static constexpr std::string_view PearlWhiteProperty = "_PearlWhite";
  static constexpr std::string_view SoftBlueProperty = "_SoftBlue";
  static constexpr std::string_view SoftPinkProperty = "_SoftPink";

  using Content = PlantV3FinalPresentationConfig::Content;

  // Remembers the title's own material, to give it back after an evolution card.
  void Init();
  void Show(const Content& content);
  void Hide();
  void HideShareButton();

  Ref<ShareRewardButton> ShareButton() const { return shareButton; }
  const std::shared_ptr<PlantV3FinalPresentationConfig>& Config() const { return config; }
  // The title's current material copy, or null when it draws with its own.
  const std::shared_ptr<Material>& RuntimeTitleMaterial() const { return _runtimeTitleMaterial; }

 protected:
  void OnDestroy() override;

 private:
  void ApplyTitleMaterial(const Content& content);
  void ReleaseRuntimeMaterial();

  Ref<Label> titleText;
  Ref<Label> descText;
  Ref<ShareRewardButton> shareButton;
  std::shared_ptr<PlantV3FinalPresentationConfig> config;
  std::shared_ptr<Material> _defaultTitleMaterial;
  std::shared_ptr<Material> _runtimeTitleMaterial;

  FIELDS_DERIVED(PlantV3FinalPresentationTip, Component, titleText, descText, shareButton, config)
};

}  // namespace sprout
