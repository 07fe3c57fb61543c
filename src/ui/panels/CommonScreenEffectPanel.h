#pragma once

#include "engine/animation/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "framework/pools/MiniGameObjectPool.h"
#include "ui/tween/BasilAnim.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// Effects over the whole game, open from start-up: a burst of sparks wherever the screen is touched, and a flash of
// the whole screen when asked for one.
class CommonScreenEffectPanel : public SW_AbstractModule {
 public:
  // How long one touch's sparks are given before they go back to the pool.
  static constexpr float ParticleLifeSeconds = 1.5f;

  void CreateEffect(Vec2 localPos);
  size_t LiveParticleCount() const { return _pool.ActivePool().size(); }

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData&) override;
  void OnCloseView() override;
  void OnDestroyView() override;

 private:
  void DoUpdate();
  // The number of flashes is the event's first value.
  void OnScreenFlicker(const EventArg& event);

  Ref<ParticleEmitter> _particlePrefab;
  Ref<ParticleEmitter> _particleGameSuccess;
  Ref<ParticleEmitter> _particleGameField;
  Ref<BasilAnimBase> _screenFlickerAnim;
  MiniGameObjectPool<ParticleEmitter> _pool;
  Ref<Camera> _camera;

  FIELDS_DERIVED(CommonScreenEffectPanel, SW_AbstractModule, (_particlePrefab, Required),
                 (_particleGameSuccess, Required), (_particleGameField, Required), (_screenFlickerAnim, Required))
};

// The screen of the effects; all that it does is in CommonScreenEffectPanel.
class ScreenEffectPanel : public SW_AbstractModule {
  FIELDS_DERIVED(ScreenEffectPanel, SW_AbstractModule)
};

}  // namespace sprout
