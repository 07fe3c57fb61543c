/*
 * Runs the choice between the green, blue and red strategy cards. Init hides the bond names and
 * item buttons, builds the tween that slides SelectImage, hooks the chooser and picks the strategy
 * last used. From then on OnSelect turns a chosen index into the slide, the masks and
 * _currentSelectedStrategy. RefreshView fills in costs, texts and levels, and the ShowOnly methods
 * narrow the choice to one card until RestoreAllStrategies. CloseView drops the hook and the
 * tween, so Init has to run again before the next use.
 */
#include "cultivation/screens/strategy/ActiveStateController.h"

#include <array>

#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "plants/model/UserCultivateData.h"
#include "plants/skills/SkillTreeConfig.h"
#include "plants/strategy/PlantStrategySystem.h"
#include "ui/effects/materials/UIFlipbookOverlay.h"
#include "ui/tween/BasilTween.h"
#include "ui/tween/BasilTweenOptions.h"
#include "ui/widgets/buttons/QButton.h"
#include "ui/widgets/choosers/ChooseController.h"
#include "ui/widgets/texts/TextNumber.h"

namespace sprout {
namespace {

// The position is the chooser's index: 0 green, 1 blue, 2 red. GetStrategyRoot,
// SetDefaultSelectedStrategy and the index tests in OnSelect rely on the same order, while other
// lists here run green, red, blue.
constexpr std::array<std::string_view, 3> ColourByIndex = {"GREEN", "BLUE", "RED"};

void SetShown(const Ref<QButton>& button, bool shown) {
  if (button) button->GetNode().SetActive(shown);
}

void SetShown(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

void SetLabelShown(const Ref<Label>& label, bool shown) {
  if (!label) return;
  label->GetNode().SetActive(shown);
  // The parent is switched along with the label, since a label shown inside a hidden parent would
  // stay out of sight.
  if (const Ref<Node> parent = label->GetNode().Parent()) parent->SetActive(shown);
}

Vec3 AnchoredOf(const Ref<Node>& node) {
  return node ? Vec3(node->AnchoredPosition(), 0) : Vec3(0);
}

}  // namespace

void ActiveStateController::Init() {
  for (const Ref<Label>& label : {GreenSkillName, RedSkillName, BlueSkillName})
    SetLabelShown(label, false);
  for (const Ref<QButton>& button : {btn_green_Item, btn_red_Item, btn_blue_Item})
    SetShown(button, false);

  const Ref<Account> account = Account::Instance();
  const std::shared_ptr<UserCultivateData> record =
      account && account->AccountGameData ? account->AccountGameData->CultivateData : nullptr;
  if (record) {
    // The colour whose next use fires its bond names that bond on its card.
    const std::pair<std::string_view, const Ref<Label>&> cards[] = {
        {"GREEN", GreenSkillName}, {"RED", RedSkillName}, {"BLUE", BlueSkillName}};
    for (const auto& [colour, label] : cards) {
      // The count must be exactly 2: a colour at 1 or 3 keeps its name hidden. The search stops at
      // the first match, so if GREEN and BLUE both stood at 2, GREEN alone would be named.
      if (record->StrategyLog.GetValue(std::string(colour)) != 2) continue;
      ShowBondName(colour, label);
      break;
    }
  }

  // Ends the tween of an earlier Init, so that two of them never move SelectImage at once.
  if (SelectImageAin) SelectImageAin->Kill();
  const Vec3 from = AnchoredOf(SelectImage);
  // Both ends are the present position, so the tween has no distance until OnSelect gives it real
  // ends. It must exist before the default choice is made below, because OnSelect skips the slide
  // and the overlay without it.
  SelectImageAin = BasilTween::Create(
      Callback<Vec3>(this,
                     [this](Vec3 position) {
                       if (SelectImage) SelectImage->SetAnchoredPosition(Vec2(position));
                     }),
      from, from, BasilTweenOptions::Create(TweenType::Game, SelectSlideSeconds, BasilEaseMethod::OutQuad));

  chooseController->OnSelect = {this, &ActiveStateController::OnSelect};
  chooseController->RefreshChoose();
  SetDefaultSelectedStrategy();
}

void ActiveStateController::ShowBondName(std::string_view colour, const Ref<Label>& label) {
  if (!label) return;
  SetLabelShown(label, true);
  const StrategySkills* group = skillTreeConfig ? skillTreeConfig->GetStrategyGroup(colour) : nullptr;
  // With no config, group or bond skill the label is still shown, but with empty text.
  label->SetText(group && group->bondSkill ? group->bondSkill->skillName : std::string());
}

void ActiveStateController::SetDefaultSelectedStrategy() {
  const Ref<Account> account = Account::Instance();
  const std::shared_ptr<UserCultivateData> record =
      account && account->AccountGameData ? account->AccountGameData->CultivateData : nullptr;
  const std::string last = record && record->PhaseContext ? record->PhaseContext->CurrentStrategyName : std::string();
  // GREEN, a missing record and an unknown name all end at index 0, the green card.
  int index = 0;
  if (last == "BLUE") {
    index = 1;
  } else if (last == "RED") {
    index = 2;
  }
  chooseController->ActiveChoose(index);
}

void ActiveStateController::OnSelect(Ref<ChooseEntity> entity) {
  const int index = entity ? entity->ChooseIndex : -1;
  if (index < 0 || index >= int(ColourByIndex.size())) {
    // An entry out of range leaves an empty name, whereas CloseView leaves no value at all. The
    // masks and SelectImage keep their last state.
    _currentSelectedStrategy = std::string();
    return;
  }
  const Ref<Node> root = GetStrategyRoot(index);
  const Ref<UIFlipbookOverlay> overlay = index == 0 ? GreenOverlay : index == 1 ? BlueOverlay : RedOverlay;
  if (SelectImageAin) {
    // The slide starts from where SelectImage stands now, so a pick made in mid-slide carries on
    // from there without a jump. Both ends are anchored positions, so SelectImage and the cards
    // need the same parent space and anchors to line up.
    SelectImageAin->RefreshValue(AnchoredOf(SelectImage), AnchoredOf(root));
    // Each pick replaces this callback, so the overlay played at the end is that of the latest
    // card. The overlay is captured by value because the local is gone by the time the slide ends.
    SelectImageAin->OnceOnComplete = Callback<>(this, [overlay] {
      if (overlay) overlay->Play(true);
    });
    SelectImageAin->Start(0);
  }
  // A mask covers each card that is not chosen: index 1 shows the green and red masks and hides
  // the blue one.
  SetShown(GreenMask, index != 0);
  SetShown(BlueMask, index != 1);
  SetShown(RedMask, index != 2);
  _currentSelectedStrategy = std::string(ColourByIndex[size_t(index)]);
  // The other two colours lose their item buttons; the chosen colour's button is left as it is,
  // shown or hidden.
  if (index != 0) SetShown(btn_green_Item, false);
  if (index != 1) SetShown(btn_blue_Item, false);
  if (index != 2) SetShown(btn_red_Item, false);
}

void ActiveStateController::RefreshView() {
  struct Card {
    std::string_view colour;
    const Ref<TextNumber>& money;
    const Ref<Label>& desc;
    const Ref<Label>& level;
  };
  const PlantStrategySystem& strategies = *PlantStrategySystem::Instance();
  for (const Card& card : {Card{"GREEN", GreenMoney, GreenDesc, GreenLevel}, Card{"RED", RedMoney, RedDesc, RedLevel},
                           Card{"BLUE", BlueMoney, BlueDesc, BlueLevel}}) {
    // Read first because the cost depends on the level as well as on the colour.
    const int level = PlantStrategySystem::GetStrategyLevel(card.colour);
    if (card.money) card.money->ToNumber(float(strategies.GetStrategyCost(card.colour, level)), MoneyCountSeconds);
    if (card.desc) card.desc->SetText(PlantStrategySystem::GetDesc(card.colour));
    if (card.level) card.level->SetText(std::to_string(level));
  }
}

void ActiveStateController::CloseView() {
  // Unhooked before the rest is torn down, so that a late choice no longer reaches OnSelect.
  if (chooseController) chooseController->OnSelect = {};
  _currentSelectedStrategy.reset();
  for (const Ref<UIFlipbookOverlay>& overlay : {GreenOverlay, RedOverlay, BlueOverlay}) {
    if (overlay) overlay->Reset(true, true);
  }
  if (SelectImageAin) SelectImageAin->Kill();
  SelectImageAin = nullptr;
}

void ActiveStateController::ShowOnly(int chooseIndex) {
  for (int index = 0; index < int(ColourByIndex.size()); ++index)
    SetStrategyVisible(index, index == chooseIndex);
  // The choice comes after the visibility loop, when the card's button can already be used and the
  // other two are off.
  chooseController->ActiveChoose(chooseIndex);
}

void ActiveStateController::ShowOnlyGreenStrategy() {
  ShowOnly(0);
}
void ActiveStateController::ShowOnlyBlueStrategy() {
  ShowOnly(1);
}
void ActiveStateController::ShowOnlyRedStrategy() {
  ShowOnly(2);
}

void ActiveStateController::RestoreAllStrategies() {
  // Brings back the cards and their buttons but leaves the current choice alone.
  for (int index = 0; index < int(ColourByIndex.size()); ++index)
    SetStrategyVisible(index, true);
}

void ActiveStateController::SetStrategyVisible(int chooseIndex, bool isVisible) {
  if (const Ref<Node> root = GetStrategyRoot(chooseIndex)) root->SetActive(isVisible);
  if (!chooseController) return;
  const Ref<ChooseEntity> entry = chooseController->GetChoose(chooseIndex);
  // The button follows the card's visibility, so a hidden card can't be picked through it.
  if (entry && entry->ChooseButton) entry->ChooseButton->SetInteractable(isVisible);
}

Ref<Node> ActiveStateController::GetStrategyRoot(int chooseIndex) const {
  switch (chooseIndex) {
    case 0:
      return green;
    case 1:
      return blue;
    case 2:
      return red;
    default:
      // SetStrategyVisible skips a null root, so an unknown index hides or shows no card.
      return nullptr;
  }
}

}  // namespace sprout
