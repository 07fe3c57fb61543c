#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Layout.h"
#include "engine/flow/Routine.h"
#include "engine/motion/Curve.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/system/Random.h"
#include "engine/ui/graphics/Image.h"

namespace sprout {

// One reel of the seed draw: a strip of icons that runs downwards, brakes and settles with the chosen icon in the
// middle row. Symbols that leave at the bottom come back at the top, so a strip of a few symbols never ends.
class SlotReel : public Component {
 public:
  Ref<Node> contentContainer;
  // One symbol: an image on its root or below it.
  std::shared_ptr<Layout> symbolPrefab;
  int visibleSymbolCount = 3;
  float symbolHeight = 150;
  float spacing = 10;
  // Pixels a second at full speed.
  float maxSpeed = 1500;
  float accelerationTime = 0.2f;
  // The wished braking time, in seconds.
  float desiredStopDuration = 0.5f;

  // Makes the symbols, each with a random icon, and stands them in their rows.
  void Initialize(std::vector<std::shared_ptr<Sprite>> sprites);
  // Ignored while the reel runs or brakes.
  void StartSpin();
  // The icon to stop on; the reel brakes once it runs at nearly full speed.
  void StopSpin(int targetIndex);
  bool IsActive() const { return _isSpinning || _isBouncing; }

  // What the reel holds, for tests and the screen's checks.
  const std::vector<Ref<Node>>& Symbols() const { return _spawnedSymbols; }
  // The index of the icon shown by the symbol in the middle row, or -1.
  int CentreIconIndex() const;
  float Pitch() const { return symbolHeight + spacing; }

  // Moves every active symbol by deltaY; on the way down those that leave at the bottom come back at the top.
  void MoveSymbols(float deltaY, float itemTotalHeight, bool allowRandomChange);
  // Stands the active symbols in their rows, the first at the top.
  void ResetPosition();

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void CreateNewSymbol();
  // Ignores an index outside the icons or the symbols.
  void ChangeSymbolImage(int imgIndex, int spriteIndex);
  void ShowRandomIcon(int imgIndex);
  std::vector<int> ActiveSymbolIndexes() const;
  Routine SpinRoutine();
  Routine StopRoutine();

  Curve _smoothStopCurve;
  std::vector<Ref<Node>> _spawnedSymbols;
  std::vector<Ref<Image>> _symbolImages;
  // The icon each symbol shows, -1 for none.
  std::vector<int> _symbolIcons;
  bool _isSpinning = false;
  bool _isBouncing = false;
  float _currentSpeed = 0;
  std::vector<std::shared_ptr<Sprite>> _availableSprites;
  int _finalTargetIndex = -1;
  RandomStream _random{Random::Fork()};

  FIELDS_DERIVED(SlotReel, Component, (contentContainer, Required), (symbolPrefab, Required), visibleSymbolCount,
                 symbolHeight, spacing, maxSpeed, accelerationTime, desiredStopDuration)
};

}  // namespace sprout
