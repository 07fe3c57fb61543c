#pragma once

#include "engine/ui/graphics/AlphaGroup.h"
#include "ui/tween/BasilEaseAction.h"

namespace sprout {

struct QStaggerConfig;

// A component beside a cell that animates it as it arrives or scrolls.
class IQScrollCellEffect : public Component {
 public:
  virtual void Initialize(Ref<Node> cell, Ref<AlphaGroup> alphaGroup) = 0;
  virtual void OnEntranceStart(float duration, const QStaggerConfig& config) = 0;
  virtual void UpdateAnimation(float deltaTime) = 0;
  // With the distance of the cell's leading edge from the viewport's, in available viewport lengths.
  virtual void OnPositionUpdate(float normalizedPosition) = 0;
  virtual void OnRecycle() = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
};

// An effect that keeps its cell and otherwise does nothing.
class QScrollCellEffectBase : public IQScrollCellEffect {
 public:
  // Only the first call counts.
  void Initialize(Ref<Node> cell, Ref<AlphaGroup> alphaGroup) override;
  void OnEntranceStart(float, const QStaggerConfig&) override {}
  void UpdateAnimation(float) override {}
  void OnPositionUpdate(float) override {}
  void OnRecycle() override {}
  void Stop() override {}
  bool IsPlaying() const override { return false; }

 protected:
  Ref<Node> _cell;
  Ref<AlphaGroup> _alphaGroup;
  bool _isInitialized = false;
};

// Fades a cell in during the list's entrance. It adds an AlphaGroup if the cell has none.
class QScrollCellEntranceEffect : public QScrollCellEffectBase {
 public:
  void Initialize(Ref<Node> cell, Ref<AlphaGroup> alphaGroup) override;
  void OnEntranceStart(float duration, const QStaggerConfig& config) override;
  void UpdateAnimation(float deltaTime) override;
  void OnRecycle() override { Stop(); }
  void Stop() override;
  bool IsPlaying() const override { return _isPlaying; }

 private:
  float _startAlpha = 0;
  float _duration = 0;
  float _elapsed = 0;
  BasilEaseMethod _ease = Ease::Linear;
  bool _isPlaying = false;

  FIELDS_DERIVED(QScrollCellEntranceEffect, Component, _startAlpha)
};

// Dims a cell near either end of the viewport. It needs an AlphaGroup.
class QScrollCellFadeEffect : public QScrollCellEffectBase {
 public:
  void OnPositionUpdate(float normalizedPosition) override;
  void OnRecycle() override;

 private:
  // The shares of the viewport, up to a half, over which it fades at the start and at the end.
  float _fadeInRange = 0.1f;
  float _fadeOutRange = 0.1f;
  // At the very edge.
  float _minAlpha = 0;

  FIELDS_DERIVED(QScrollCellFadeEffect, Component, _fadeInRange, _fadeOutRange, _minAlpha)
};

}  // namespace sprout
