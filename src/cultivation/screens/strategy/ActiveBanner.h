#pragma once

#include <memory>
#include <vector>

#include "plants/model/GrowthOptions.h"
#include "ui/widgets/choosers/ChooseEntity.h"

namespace sprout {

class ChooseController;
class Image;
class Label;
struct RofGrowthOptionsRow;

// One option of a growth-option banner.
class ActiveBannerMenuToggle : public ChooseEntity {
 public:
  void InitToggle(const RofGrowthOptionsRow* row);
  void OnChangeState(bool isOn) override;

  bool BlockVisualChange() const { return _blockVisualChange; }
  void SetBlockVisualChange(bool block) { _blockVisualChange = block; }

  Ref<Label> text;
  const RofGrowthOptionsRow* ToggleRof = nullptr;
  // Shown while the option is off.
  Ref<Image> BackGround;

 private:
  bool _blockVisualChange = false;

  FIELDS_DERIVED(ActiveBannerMenuToggle, ChooseEntity, text, BackGround)
};

// One growth-option menu of a stage: a pale background tinted by the option type, the type's name and picture, and a
// toggle for each option, of which the player picks one. Whoever places the banner gives it the menu and listens to
// OnOptionChanged.
class ActiveBanner : public Component {
 public:
  static constexpr float TintFloor = 0.7f;
  static constexpr float TintRange = 0.3f;

  // Builds the toggles again from the template and restores the menu's choice without raising OnOptionChanged.
  void Init(std::shared_ptr<GrowthOptionMenuData> menuData);
  void UpdateVisualState(bool isSelected);
  void OnSelectMenu(Ref<ChooseEntity> entity);

  bool HasSelect() const { return _menuData && _menuData->CurIndex >= 0; }
  GrowthOptionConfig::EType MenuType() const { return _menuData ? _menuData->OptionType : GrowthOptionConfig::EType{}; }
  const std::vector<Ref<ActiveBannerMenuToggle>>& Toggles() const { return activeBannerMenuToggles; }
  // The fixed pale tint of an option type.
  static Color TintOf(GrowthOptionConfig::EType type);

  Ref<Image> lightRed;
  Ref<Image> darkRed;
  Ref<Image> lightGreen;
  Ref<Image> darkGreen;
  Ref<Image> Icon;
  Ref<Image> BackGround;
  Ref<Label> table;
  Ref<ChooseController> chooseController;
  Ref<ActiveBannerMenuToggle> togglePrefab;
  Ref<Node> selectNutient;
  Ref<Node> ChoiceImage;
  Callback<GrowthOptionConfig::EType, const RofGrowthOptionsRow*> OnOptionChanged;

 private:
  void PlaceMarkerOn(Node& toggle);

  std::vector<Ref<ActiveBannerMenuToggle>> activeBannerMenuToggles;
  std::shared_ptr<GrowthOptionMenuData> _menuData;
  bool _isInit = false;

  FIELDS_DERIVED(ActiveBanner, Component, lightRed, darkRed, lightGreen, darkGreen, Icon, BackGround, table,
                 (chooseController, Required), (togglePrefab, Required), selectNutient, ChoiceImage)
};

}  // namespace sprout
