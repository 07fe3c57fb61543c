/*
 * Turns a step's data into a running player. InitAnim kills the old tween, makes the player that
 * PlayerType asks for, copies the values into it, lets it make its tween and then listens for
 * completion. Clone and CreateAnims give each caller steps of its own, which have no player until
 * InitAnim.
 */
#include "ui/tween/BasilPlayerMix.h"

#include "engine/fields/Copy.h"

namespace sprout {
namespace {

std::shared_ptr<BasilPlayerBase> CreatePlayer(BasilPlayerType type) {
  switch (type) {
    case BasilPlayerType::None:
      return std::make_shared<BasilPlayerNone>();
    case BasilPlayerType::Position:
      return std::make_shared<BasilPlayerPosition>();
    case BasilPlayerType::Rotation:
      return std::make_shared<BasilPlayerRotation>();
    case BasilPlayerType::Scale:
      return std::make_shared<BasilPlayerScale>();
    case BasilPlayerType::Euler:
      return std::make_shared<BasilPlayerEuler>();
    case BasilPlayerType::GraphicColor:
      return std::make_shared<BasilPlayerGraphicColor>();
    case BasilPlayerType::GraphicAlpha:
      return std::make_shared<BasilPlayerGraphicAlpha>();
    case BasilPlayerType::SizeDelta:
      return std::make_shared<BasilPlayerSizeDelta>();
    case BasilPlayerType::AnchoredPos:
      return std::make_shared<BasilPlayerAnchoredPos>();
    case BasilPlayerType::RendererColor:
      return std::make_shared<BasilPlayerRendererColor>();
  }
  // Reached only by a value outside the enum; InitAnim then keeps the player it had.
  return nullptr;
}

}  // namespace

bool BasilPlayerMix::InitAnim(Ref<Node> transform) {
  _transform = std::move(transform);
  // Must precede the change of player, through which the old tween is reached.
  KillTween();
  if (auto player = CreatePlayer(PlayerType)) _player = std::move(player);
  _curPlayerType = PlayerType;
  if (!_player || !_player->UpdateForMix(*this).Init(_transform)) return false;
  // Init has just made a new tween, so the listener is added to it once.
  _player->Tween()->OnComplete.Add(this, &BasilPlayerMix::OnCompleteAnim);
  return true;
}

void BasilPlayerMix::UpdateData() {
  if (_player && PlayerType == _curPlayerType) {
    _player->UpdateForMix(*this);
  } else {
    RefreshData();
  }
}

std::shared_ptr<BasilPlayerMix> BasilPlayerMix::Clone() const {
  auto copy = std::make_shared<BasilPlayerMix>();
  DeepCopy(TypeOf<BasilPlayerMix>(), copy.get(), this);
  // Both steps now point to one options object, whatever DeepCopy did with it.
  copy->TweenOptions = TweenOptions;
  return copy;
}

void BasilPlayerMix::KillTween() {
  if (_player && _player->Tween()) _player->Tween()->Kill();
}

std::vector<std::shared_ptr<BasilPlayerMix>> BasilAnimConfig::CreateAnims() const {
  std::vector<std::shared_ptr<BasilPlayerMix>> steps;
  for (const auto& step : Anims) {
    // Null entries are dropped, so {a, null, b} gives two steps and indexes may shift.
    if (step) steps.push_back(step->Clone());
  }
  return steps;
}

}  // namespace sprout
