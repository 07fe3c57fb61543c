#pragma once

#include <memory>
#include <vector>

#include "ui/tween/BasilAnim.h"
#include "ui/tween/BasilPlayerMix.h"

namespace sprout {

// Plays a list of steps on its own node, one group after another. IsSync joins a step to the next in a group.
class BasilAnimator : public Component, public IBasilAnim {
 public:
  using Steps = std::vector<std::shared_ptr<BasilPlayerMix>>;

  bool IsAutoPlay = false;
  bool IsLoop = false;
  // When set, copies of its steps take the place of Anims.
  std::shared_ptr<BasilAnimConfig> AnimConfig;
  Steps Anims;
  // Raised at every finish, after the one-shot callback.
  Signal<> OnComplete;

  // From the first step. A run that is under way is dropped without completing.
  void StartAnim() override;
  // The callback runs once, at the next finish, and replaces one that has not run yet.
  void StartAnim(Callback<> onComplete);
  void PauseAnim() override;
  void ResumeAnim() override;
  // Leaves everything where it is and finishes, even if nothing was playing.
  void StopAnim() override;

  bool HasPlaying() const { return _curPlayingCount > 0; }
  // The steps in use; empty before the first start.
  const Steps& CurAnims() const { return _anims; }

 protected:
  void OnEnable() override;
  void OnDisable() override { PauseAnim(); }
  void OnDestroy() override;

 private:
  bool Init();
  void DropGroup();
  void ShowStartValues();
  void StartGroup();
  void OnStepEnd();
  void Finish();

  Steps _anims;
  Steps _curPlayingAnims;
  Callback<> _onceOnComplete;
  int _curIndex = -1;
  int _curPlayingCount = 0;
  // Differs once the running group has been dropped.
  unsigned _groupVersion = 0;
  bool _isInit = false;

  FIELDS_DERIVED(BasilAnimator, Component, IsAutoPlay, IsLoop, AnimConfig, Anims)
};

}  // namespace sprout
