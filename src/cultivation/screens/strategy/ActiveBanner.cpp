/*
 * Builds a banner's row of option toggles from a template and keeps the menu's CurIndex in step
 * with the toggle picked. Init clears the old clones, makes one toggle for each row, hooks the
 * chooser to OnSelectMenu and then restores the stored choice. OnSelectMenu moves the two marks,
 * records the index and tells the listener, except while _isInit is set. The menu data is shared
 * with whoever supplied it, so a pick is visible there too.
 */
#include "cultivation/screens/strategy/ActiveBanner.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/system/Random.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "framework/tables/RofRows.h"
#include "game/startup/assets/AssetManager.h"
#include "ui/widgets/choosers/ChooseController.h"

namespace sprout {
namespace {

void SetShown(const Ref<Image>& image, bool shown) {
  if (image) image->GetNode().SetActive(shown);
}

void SetShown(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

void ActiveBannerMenuToggle::InitToggle(const RofGrowthOptionsRow* row) {
  ToggleRof = row;
  if (text) text->SetText(row ? row->OptionName : std::string());
  ChangeState(false);
}

void ActiveBannerMenuToggle::OnChangeState(bool isOn) {
  ChooseEntity::OnChangeState(isOn);
  // While the block is on, a state change leaves BackGround as it was, which lets Init build the
  // toggles without touching it.
  if (!_blockVisualChange && BackGround) BackGround->GetNode().SetActive(!isOn);
}

Color ActiveBanner::TintOf(GrowthOptionConfig::EType type) {
  // The type seeds the stream, so a type gets the same colour on each call. Each channel lies
  // between 0.7 and 1: a fraction of 0.5 gives 0.85.
  RandomStream stream{uint64_t(int(type))};
  const float r = float(stream.Fraction());
  const float g = float(stream.Fraction());
  const float b = float(stream.Fraction());
  return Color{TintFloor + TintRange * r, TintFloor + TintRange * g, TintFloor + TintRange * b, 1};
}

void ActiveBanner::Init(std::shared_ptr<GrowthOptionMenuData> menuData) {
  _menuData = std::move(menuData);
  // Mutes OnOptionChanged until the end of Init; each way out must clear it, or later picks would
  // go unreported.
  _isInit = true;
  if (!_menuData) {
    _isInit = false;
    return;
  }

  if (BackGround) BackGround->SetColor(TintOf(_menuData->OptionType));
  if (table) table->SetText(GrowthOptionConfig::GetGrowthOptionName(_menuData->OptionType));

  const std::shared_ptr<Texture> texture = AssetManager::Instance()->LoadAlwaysAsset<Texture>(_menuData->ImagePath);
  if (!texture) {
    Log::Error("[ActiveBanner] 找不到图片: {}", _menuData->ImagePath);
  } else if (Icon) {
    Icon->SetSprite(Sprite::Create(texture));
  }

  // The template's siblings are the toggles of the last menu.
  Node& templateNode = togglePrefab->GetNode();
  if (const Ref<Node> parent = templateNode.Parent()) {
    // The marks sit on the chosen toggle; they go back to the banner before it goes, or they would go with it.
    for (const Ref<Node>& mark : {selectNutient, ChoiceImage}) {
      // A mark on a toggle has the toggles' parent as its grandparent; a mark that hangs elsewhere
      // stays where it is.
      if (mark && mark->Parent() && mark->Parent()->Parent() == parent) mark->SetParent(Ref<Node>(GetNode()));
    }
    const auto children = parent->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      // Everything under this parent except the template is destroyed, so nothing that must
      // outlive a rebuild may be placed beside the toggles.
      if (child->get() == &templateNode) continue;
      (*child)->SetActive(false);
      (*child)->Destroy();
    }
  }
  activeBannerMenuToggles.clear();

  for (const RofGrowthOptionsRow* row : _menuData->GrowthOption()) {
    const Ref<Node> clone = templateNode.Clone(templateNode.Parent());
    // The template is switched off at the end of each full Init, so a clone made in a later one
    // has to be switched on.
    clone->SetActive(true);
    const Ref<ActiveBannerMenuToggle> toggle = clone->GetComponent<ActiveBannerMenuToggle>();
    toggle->SetBlockVisualChange(true);
    toggle->InitToggle(row);
    activeBannerMenuToggles.push_back(toggle);
  }

  templateNode.SetActive(false);
  chooseController->RefreshChoose(activeBannerMenuToggles);
  chooseController->OnSelect = {this, &ActiveBanner::OnSelectMenu};

  UpdateVisualState(_menuData->CurIndex >= 0);
  // The block lifts before the stored choice is restored below, so that a state change which the
  // choice causes reaches the backgrounds.
  for (const Ref<ActiveBannerMenuToggle>& toggle : activeBannerMenuToggles)
    toggle->SetBlockVisualChange(false);

  const int index = _menuData->CurIndex;
  if (index < 0) {
    SetShown(selectNutient, false);
    SetShown(ChoiceImage, false);
  } else {
    chooseController->ActiveChoose(index);
    // A stored index past the last option places no mark; with three options, 0 to 2 are accepted.
    // The index counts toggles in the order of the menu's rows.
    if (index < int(activeBannerMenuToggles.size())) {
      PlaceMarkerOn(activeBannerMenuToggles[size_t(index)]->GetNode());
      SetShown(selectNutient, true);
      SetShown(ChoiceImage, true);
    }
  }
  _isInit = false;
}

void ActiveBanner::PlaceMarkerOn(Node& toggle) {
  for (const Ref<Node>& mark : {selectNutient, ChoiceImage}) {
    if (!mark) continue;
    mark->SetParent(Ref<Node>(toggle));
    mark->SetAnchoredPosition(Vec2(0));
  }
  // Puts selectNutient after ChoiceImage and the toggle's own children.
  if (selectNutient) selectNutient->SetAsLastSibling();
}

void ActiveBanner::UpdateVisualState(bool isSelected) {
  SetShown(darkRed, isSelected);
  SetShown(lightGreen, isSelected);
  SetShown(selectNutient, isSelected);
  SetShown(ChoiceImage, isSelected);
  SetShown(lightRed, !isSelected);
  SetShown(darkGreen, !isSelected);
}

void ActiveBanner::OnSelectMenu(Ref<ChooseEntity> entity) {
  if (!entity || !_menuData) return;
  PlaceMarkerOn(entity->GetNode());
  UpdateVisualState(true);
  if (selectNutient) selectNutient->SetAsLastSibling();
  // Stored before the listener is called, so a listener that asks HasSelect or reads the menu
  // already finds the new choice.
  _menuData->CurIndex = entity->ChooseIndex;
  if (_isInit) return;
  const Ref<ActiveBannerMenuToggle> toggle = entity.As<ActiveBannerMenuToggle>();
  if (toggle && OnOptionChanged) OnOptionChanged(_menuData->OptionType, toggle->ToggleRof);
}

}  // namespace sprout
