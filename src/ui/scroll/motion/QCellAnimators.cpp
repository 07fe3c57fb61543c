#include "ui/scroll/motion/QCellAnimators.h"

#include "ui/scroll/cells/QScrollRecycler.h"

namespace sprout {
namespace {

constexpr float SmallestMove = 0.1f;

float GetY(const Node& cell, QScrollDirection direction) {
  return direction == QScrollDirection::Vertical ? cell.AnchoredPosition().y : -cell.AnchoredPosition().x;
}

void SetY(const Ref<Node>& cell, QScrollDirection direction, float y) {
  if (!cell) return;
  const Vec2 position = cell->AnchoredPosition();
  cell->SetAnchoredPosition(direction == QScrollDirection::Vertical ? Vec2(position.x, y) : Vec2(-y, position.y));
}

}  // namespace

QReflowAnimator::Positions QReflowAnimator::RecordCellPositions(const QScrollRecyclerBase& recycler) const {
  Positions positions;
  for (const auto& [key, cell] : recycler.GetActiveCells()) {
    positions[key] = GetY(cell->GetNode(), _direction);
  }
  return positions;
}

void QReflowAnimator::PlayReflow(const QScrollRecyclerBase& recycler, const Positions& oldPositions,
                                 const QScrollLayoutEngine& layoutEngine) {
  StopAll();
  for (const auto& [key, cell] : recycler.GetActiveCells()) {
    if (!oldPositions.contains(key)) continue;
    const float oldY = oldPositions.at(key);
    const float top = layoutEngine.GetItemTopByKey(key);
    if (top < 0 || std::abs(top + oldY) < SmallestMove) continue;
    SetY(cell->GetNode(), _direction, oldY);
    _activeAnimations.push_back({.Target = cell->GetNode(), .StartY = oldY, .EndY = -top});
  }
}

void QReflowAnimator::Update(float deltaTime) {
  for (ReflowData& move : _activeAnimations) {
    move.Progress = _duration > 0 ? move.Progress + deltaTime / _duration : 1;
    const float y = move.Progress >= 1 ? move.EndY : Lerp(move.StartY, move.EndY, Eased(Ease::OutCubic, move.Progress));
    SetY(move.Target, _direction, y);
  }
  std::erase_if(_activeAnimations, [](const ReflowData& move) { return move.Progress >= 1; });
}

void QReflowAnimator::StopAll() {
  for (const ReflowData& move : _activeAnimations) {
    SetY(move.Target, _direction, move.EndY);
  }
  _activeAnimations.clear();
}

void QReflowAnimator::Forget(const Node& cell) {
  std::erase_if(_activeAnimations, [&](const ReflowData& move) { return move.Target.Get() == &cell; });
}

void QReflowAnimator::Retarget() {
  for (ReflowData& move : _activeAnimations) {
    if (move.Target) move.EndY = GetY(*move.Target, _direction);
  }
}

std::vector<float> QStaggerHelper::CalculateDelays(int count, float staggerDuration, BasilEaseMethod ease) {
  std::vector<float> delays(std::max(count, 0));
  for (int index = 0; count > 1 && index < count; ++index) {
    delays[index] = Eased(ease, float(index) / float(count - 1)) * staggerDuration;
  }
  return delays;
}

void QStaggerAnimator::PlayCell(Node& cell, std::span<const Ref<IQScrollCellEffect>> effects,
                                const QStaggerConfig& config) {
  CellEntranceAnim anim{
      .Target = cell, .TargetY = GetY(cell, _direction), .Config = config, .Effects = {effects.begin(), effects.end()}};
  Place(anim, 0);
  for (const Ref<IQScrollCellEffect>& effect : anim.Effects) {
    if (effect) effect->OnEntranceStart(config.CellDuration, config);
  }
  _anims.push_back(std::move(anim));
}

void QStaggerAnimator::Update(float deltaTime) {
  const auto isOver = [](const CellEntranceAnim& anim) { return anim.Elapsed >= anim.Config.CellDuration; };
  for (CellEntranceAnim& anim : _anims) {
    anim.Elapsed += deltaTime;
    Place(anim, isOver(anim) ? 1 : Eased(anim.Config.CellEase, anim.Elapsed / anim.Config.CellDuration));
    for (const Ref<IQScrollCellEffect>& effect : anim.Effects) {
      if (effect) effect->UpdateAnimation(deltaTime);
    }
  }
  std::erase_if(_anims, isOver);
}

void QStaggerAnimator::StopAll() {
  for (const CellEntranceAnim& anim : _anims) {
    Place(anim, 1);
    for (const Ref<IQScrollCellEffect>& effect : anim.Effects) {
      if (effect) effect->Stop();
    }
  }
  _anims.clear();
}

void QStaggerAnimator::Forget(const Node& cell) {
  std::erase_if(_anims, [&](const CellEntranceAnim& anim) { return anim.Target.Get() == &cell; });
}

void QStaggerAnimator::Retarget() {
  for (CellEntranceAnim& anim : _anims) {
    if (anim.Target) anim.TargetY = GetY(*anim.Target, _direction);
  }
}

void QStaggerAnimator::Place(const CellEntranceAnim& anim, float progress) const {
  if (anim.Config.EnableOffset) SetY(anim.Target, _direction, anim.TargetY - (1 - progress) * anim.Config.OffsetY);
}

}  // namespace sprout
