/*
 * Runs a strip of icon symbols downwards in a loop and brakes it so that a requested icon ends in
 * the middle row, at height 0. Three lists with shared indexes hold each symbol's node, image and
 * icon number, and MoveSymbols is the step by which both spinning and braking shift the nodes. A
 * spin needs Initialize first, then StartSpin, then StopSpin: StartSpin clears the target, so one
 * set earlier is lost. SpinRoutine hands over to StopRoutine by itself.
 */
#include "cultivation/screens/archive/SlotReel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/flow/Waits.h"

namespace sprout {
namespace {

// Symbols below this many pitches under the middle row come back at the top.
constexpr float RecycleDepthInPitches = 2;
// Braking begins once the reel runs at this share of full speed.
constexpr float BrakeSpeedShare = 0.95f;

}  // namespace

void SlotReel::Awake() {
  // Runs 5 % past the goal at 70 % of the time, and settles back.
  _smoothStopCurve = Curve({{0, 0, 2, 2}, {0.7f, 1.05f, 0, 0}, {1, 1, 0, 0}});
}

void SlotReel::OnDisable() {
  // Its routines stop with it; the reel is at rest again.
  _isSpinning = false;
  // Left set, either flag would keep IsActive true, and StartSpin would ignore each later call.
  _isBouncing = false;
  _currentSpeed = 0;
}

void SlotReel::Initialize(std::vector<std::shared_ptr<Sprite>> sprites) {
  _availableSprites = std::move(sprites);
  if (!symbolPrefab) return;
  // Two symbols beyond the visible ones, so 3 visible rows make a strip of 5. A later call reuses
  // the symbols, adds missing ones and hides the surplus.
  const int wanted = visibleSymbolCount + 2;
  while (int(_spawnedSymbols.size()) < wanted)
    CreateNewSymbol();
  for (int index = 0; index < int(_spawnedSymbols.size()); ++index) {
    const Ref<Node> symbol = _spawnedSymbols[index];
    if (!symbol) continue;
    const bool inUse = index < wanted;
    symbol->SetActive(inUse);
    if (!inUse) continue;
    if (const Ref<Image> image = _symbolImages[index]) image->SetColor(Color(1));
    ShowRandomIcon(index);
  }
  ResetPosition();
}

void SlotReel::CreateNewSymbol() {
  const Ref<Node> symbol = symbolPrefab->Instantiate(contentContainer);
  symbol->SetActive(true);
  Ref<Image> image = symbol->GetComponentInChildren<Image>(Search::IncludeInactive);
  if (image) {
    image->SetEnabled(true);
  } else {
    Log::Error("【配置错误】在预制体 {} 上找不到 Image 组件！", symbol->Name());
  }
  // A missing image is stored as null so that the three lists keep the same indexes.
  _spawnedSymbols.push_back(symbol);
  _symbolImages.push_back(image);
  _symbolIcons.push_back(-1);
}

std::vector<int> SlotReel::ActiveSymbolIndexes() const {
  std::vector<int> active;
  for (int index = 0; index < int(_spawnedSymbols.size()); ++index) {
    if (_spawnedSymbols[index] && _spawnedSymbols[index]->IsActiveSelf()) active.push_back(index);
  }
  return active;
}

void SlotReel::ResetPosition() {
  const std::vector<int> active = ActiveSymbolIndexes();
  const float pitch = Pitch();
  const int count = int(active.size());
  for (int k = 0; k < count; ++k) {
    // With 5 symbols and a pitch of 160 the rows are 320, 160, 0, -160 and -320; an odd count is
    // what puts a row at 0.
    _spawnedSymbols[active[k]]->SetAnchoredPosition(Vec2(0, pitch * float(count - 1) / 2 - pitch * float(k)));
  }
}

void SlotReel::MoveSymbols(float deltaY, float itemTotalHeight, bool allowRandomChange) {
  const std::vector<int> active = ActiveSymbolIndexes();
  const float strip = itemTotalHeight * float(active.size());
  const float lowest = -RecycleDepthInPitches * itemTotalHeight;
  for (const int index : active) {
    Node& symbol = *_spawnedSymbols[index];
    Vec2 position = symbol.AnchoredPosition();
    position.y += deltaY;
    // A symbol that left at the bottom goes up by whole lengths of the strip, so the order of the symbols never
    // changes however far a long frame carries them.
    bool recycled = false;
    // At a pitch of 160 with 5 symbols, one at -310 moved by -25 reaches -335 and goes to 465. A
    // strip of zero length would make the loop endless, hence the second test.
    if (deltaY < 0 && strip > 0) {
      while (position.y < lowest) {
        position.y += strip;
        recycled = true;
      }
    }
    symbol.SetAnchoredPosition(position);
    if (recycled && allowRandomChange && !_availableSprites.empty()) ShowRandomIcon(index);
  }
}

void SlotReel::ChangeSymbolImage(int imgIndex, int spriteIndex) {
  if (spriteIndex < 0 || spriteIndex >= int(_availableSprites.size())) return;
  if (imgIndex < 0 || imgIndex >= int(_symbolImages.size())) return;
  _symbolIcons[imgIndex] = spriteIndex;
  if (const Ref<Image> image = _symbolImages[imgIndex]) image->SetSprite(_availableSprites[spriteIndex]);
}

void SlotReel::ShowRandomIcon(int imgIndex) {
  if (_availableSprites.empty()) return;
  ChangeSymbolImage(imgIndex, _random.Range(0, int(_availableSprites.size())));
}

int SlotReel::CentreIconIndex() const {
  const float tolerance = Pitch() / 2;
  for (const int index : ActiveSymbolIndexes()) {
    if (std::abs(_spawnedSymbols[index]->AnchoredPosition().y) < tolerance) return _symbolIcons[index];
  }
  return -1;
}

void SlotReel::StartSpin() {
  if (IsActive()) return;
  _isSpinning = true;
  _finalTargetIndex = -1;
  StartRoutine(SpinRoutine());
}

void SlotReel::StopSpin(int targetIndex) {
  _finalTargetIndex = targetIndex;
}

Routine SlotReel::SpinRoutine() {
  _currentSpeed = 0;
  const float pitch = Pitch();
  const float acceleration = maxSpeed / std::max(accelerationTime, 0.01f);
  while (_isSpinning) {
    const float delta = Time::Delta();
    if (_currentSpeed < maxSpeed) _currentSpeed += acceleration * delta;
    MoveSymbols(-delta * _currentSpeed, pitch, /*allowRandomChange=*/true);
    if (_finalTargetIndex != -1 && _currentSpeed >= BrakeSpeedShare * maxSpeed) break;
    co_await NextFrame();
  }
  // Braking ends the spin: the reel counts as active through _isBouncing until it has settled.
  _isSpinning = false;
  _isBouncing = true;
  co_await StopRoutine();
  _isBouncing = false;
}

Routine SlotReel::StopRoutine() {
  const float pitch = Pitch();
  const std::vector<int> active = ActiveSymbolIndexes();
  if (active.empty()) co_return;
  // The top symbol is sought by height, since recycling changes which index stands highest.
  int top = active.front();
  for (const int index : active) {
    if (_spawnedSymbols[index]->AnchoredPosition().y > _spawnedSymbols[top]->AnchoredPosition().y) top = index;
  }
  if (_finalTargetIndex != -1) ChangeSymbolImage(top, _finalTargetIndex);
  const float topY = _spawnedSymbols[top]->AnchoredPosition().y;
  const float strip = pitch * float(active.size());
  // Whole strip lengths bring a symbol back to its place, so moving by topY plus some of them ends
  // the top symbol at 0. With topY 400, a strip of 800, speed 1500 and 0.5 s, (375 - 400) / 800
  // rounds to 0, is raised to 1, and the distance is 1200.
  const int cycles = std::max(1, RoundToInt((_currentSpeed * desiredStopDuration * 0.5f - topY) / strip));
  const float distance = topY + strip * float(cycles);
  // The curve starts with slope 2, so this duration makes braking begin at the present speed: 1200
  // * 2 / 1500 = 1.6 s, even where desiredStopDuration is 0.5.
  const float duration = _currentSpeed > 0.1f ? distance * 2 / _currentSpeed : desiredStopDuration;
  float timer = 0;
  float covered = 0;
  while (true) {
    if (timer >= 1) {
      for (const int index : ActiveSymbolIndexes()) {
        Node& symbol = *_spawnedSymbols[index];
        const Vec2 position = symbol.AnchoredPosition();
        symbol.SetAnchoredPosition(Vec2(position.x, float(RoundHalfToEven(position.y / pitch)) * pitch));
      }
      co_return;
    }
    timer += Time::Delta() / duration;
    const float progress = _smoothStopCurve.Evaluate(Clamp01(timer));
    // Past the goal the curve falls, the step turns upwards and nothing is recycled. Random icons
    // stay off because the chosen symbol itself passes the bottom and would lose its icon.
    MoveSymbols(-(progress * distance - covered), pitch, /*allowRandomChange=*/false);
    covered = progress * distance;
    co_await NextFrame();
  }
}

}  // namespace sprout
