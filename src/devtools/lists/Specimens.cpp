/*
 * Draws specimens from their number alone and gives the shared tile its behaviour in grids, lists
 * and carousels. The tile keeps the context from OnInit, and later updates and clicks depend on
 * it.
 */
#include "devtools/lists/Specimens.h"

#include "engine/motion/TweenShortcuts.h"
#include "ui/scroll/kit/ScrollController.h"

namespace sprout {
namespace {

constexpr float HopScale = 1.35f;
constexpr float HopSeconds = 0.4f;
constexpr float TurnSeconds = 0.35f;

}  // namespace

void SpecimenLook::Show(int number) {
  // Each vector wraps by its own length and must not be empty: with 8 icons and 5 grounds, number
  // 13 takes icon 5 and ground 3.
  _icon->SetSprite(_icons.at(number % _icons.size()));
  _ground->SetSprite(_grounds.at(number % _grounds.size()));
  _number->SetText(fmt::format("No.{}", number));
  if (_title) _title->SetText(_traits.at(number % _traits.size()) + _names.at(number % _names.size()));
}

void SpecimenTile::OnInit(const std::shared_ptr<IScrollContext>& context) {
  _context = context;
  GetComponent<Button>()->Clicked.Add(this, &SpecimenTile::OnClicked);
}

void SpecimenTile::OnUpdateData(const ScrollItem& data, int index) {
  const Ref<SpecimenLook> look = GetComponent<SpecimenLook>();
  look->Show(data.Get<int>());
  look->SetChosen(index == _context->CurSelectedIndex());
}

void SpecimenTile::OnRefresh(const ScrollItem&) {
  // Ends a hop still running, so two tweens never drive the same scale.
  Tween::KillAllOf(_hopper.Get());
  _hopper->SetLocalScale(Vec3(HopScale));
  TweenScale(_hopper, Vec3(1), HopSeconds).WithEase(Ease::OutBounce);
}

void SpecimenTile::OnUpdatePosition(float position, float) {
  // Position 0.5 gives full size, 0 and 1 the edge scale; at 0.25 an edge scale of 0.6 gives 0.8.
  GetNode().SetLocalScale(Vec3(Lerp(1.0f, _edgeScale, std::abs(position * 2 - 1))));
}

void SpecimenTile::OnClicked() {
  // The context's dynamic type decides whether the owner's callback or the tile itself handles the
  // click.
  if (const auto common = std::dynamic_pointer_cast<CommonContextBase>(_context)) {
    common->CellClickedAction(*this);
  } else if (const auto carousel = std::dynamic_pointer_cast<ScrollContext>(_context)) {
    carousel->Controller->JumpTo(Index, TurnSeconds);
    carousel->Controller->OnSelectItem(Index);
  }
}

}  // namespace sprout
