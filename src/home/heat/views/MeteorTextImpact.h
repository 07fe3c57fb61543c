#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/flow/Routine.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"

namespace sprout {

// Drops a label's visible characters in one after another from above, small and transparent, lands them at full
// size and bounces each once.
class MeteorTextImpact : public Component {
 public:
  struct CharacterState {
    bool IsVisible = false;
    bool HasStarted = false;
    bool IsCompleted = false;
    float StartTime = 0;
  };

  // What a character looks like that far into its animation.
  struct Frame {
    float Scale = 1;
    float Height = 0;
    float Alpha = 1;
  };

  Ref<Label> TargetText;
  bool PlayOnEnable = true;
  bool ResetOnDisable = true;
  float CharacterInterval = 0.05f;
  float StartScaleMultiplier = 0.3f;
  float AnimDuration = 0.4f;
  float SmashHeight = 150;
  float BounceAmount = 40;
  // Raised as each character starts.
  Callback<> OnCharacterPop;

  bool IsPlaying() const { return _isPlaying; }
  void Play();
  void PlayText(std::string_view text);
  void SetText(std::string_view text);
  void StopAnimation();
  void RestoreTextImmediate();
  // Sets the text, and measures it in place even while the label is hidden.
  float GetDurationForText(std::string_view content);
  Frame Evaluate(float elapsed) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Routine Animate();
  void FindLabel();

  std::vector<CharacterState> _characterStates;
  RoutineHandle _routine;
  bool _isPlaying = false;

  FIELDS_DERIVED(MeteorTextImpact, Component, TargetText, PlayOnEnable, ResetOnDisable, CharacterInterval,
                 StartScaleMultiplier, AnimDuration, SmashHeight, BounceAmount)
};

}  // namespace sprout
