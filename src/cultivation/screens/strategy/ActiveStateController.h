#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace sprout {

class BasilTween;
class ChooseController;
class ChooseEntity;
class Label;
class QButton;
class SkillTreeConfig;
class TextNumber;
class UIFlipbookOverlay;

// The three protocol cards of the strategy choice, GREEN, BLUE and RED, with their gold costs, levels and
// descriptions. A highlight slides onto the chosen card and the others are dimmed. The card of the colour whose next
// use fires its bond names that bond.
class ActiveStateController : public Component {
 public:
  static constexpr float SelectSlideSeconds = 0.35f;
  static constexpr float MoneyCountSeconds = 0.25f;

  void Init();
  void RefreshView();
  void CloseView();
  void SetDefaultSelectedStrategy();
  void ShowOnlyGreenStrategy();
  void ShowOnlyBlueStrategy();
  void ShowOnlyRedStrategy();
  // Shows all three cards again and keeps the choice.
  void RestoreAllStrategies();
  // Index 0 is GREEN, 1 BLUE and 2 RED.
  void SetStrategyVisible(int chooseIndex, bool isVisible);
  Ref<Node> GetStrategyRoot(int chooseIndex) const;
  // "GREEN", "BLUE", "RED", empty before a choice, and nothing once closed.
  const std::optional<std::string>& GetCurrentSelectedStrategy() const { return _currentSelectedStrategy; }

  Ref<Node> green;
  Ref<Node> red;
  Ref<Node> blue;
  Ref<QButton> btn_green_Item;
  Ref<QButton> btn_red_Item;
  Ref<QButton> btn_blue_Item;
  Ref<TextNumber> GreenMoney;
  Ref<TextNumber> BlueMoney;
  Ref<TextNumber> RedMoney;
  Ref<Node> ProgressImage;
  Ref<Node> SelectImage;
  Ref<Node> GreenMask;
  Ref<Node> RedMask;
  Ref<Node> BlueMask;
  Ref<UIFlipbookOverlay> GreenOverlay;
  Ref<UIFlipbookOverlay> RedOverlay;
  Ref<UIFlipbookOverlay> BlueOverlay;
  Ref<Label> GreenLevel;
  Ref<Label> GreenSkillName;
  Ref<Label> GreenDesc;
  Ref<Label> RedLevel;
  Ref<Label> RedSkillName;
  Ref<Label> RedDesc;
  Ref<Label> BlueLevel;
  Ref<Label> BlueSkillName;
  Ref<Label> BlueDesc;
  std::shared_ptr<SkillTreeConfig> skillTreeConfig;
  Ref<ChooseController> chooseController;

 private:
  void OnSelect(Ref<ChooseEntity> entity);
  void ShowOnly(int chooseIndex);
  void ShowBondName(std::string_view colour, const Ref<Label>& label);

  std::optional<std::string> _currentSelectedStrategy = std::string();
  std::shared_ptr<BasilTween> SelectImageAin;

  FIELDS_DERIVED(ActiveStateController, Component, green, red, blue, btn_green_Item, btn_red_Item, btn_blue_Item,
                 GreenMoney, BlueMoney, RedMoney, ProgressImage, SelectImage, GreenMask, RedMask, BlueMask,
                 GreenOverlay, RedOverlay, BlueOverlay, GreenLevel, GreenSkillName, GreenDesc, RedLevel, RedSkillName,
                 RedDesc, BlueLevel, BlueSkillName, BlueDesc, skillTreeConfig, (chooseController, Required))
};

}  // namespace sprout
