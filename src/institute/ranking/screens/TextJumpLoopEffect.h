#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"

namespace sprout {

// Makes the characters of a label hop one after another, for ever, on unscaled time.
class TextJumpLoopEffect : public Component {
 public:
  using Quad = std::array<Vec2, 4>;

  // Label units.
  float jumpHeight = 12;
  float jumpDuration = 0.24f;
  float characterInterval = 0.06f;

  void PlayText(const std::string& content);
  // Starts again over the label's present text.
  void Play();
  // Ends the loop where it is and puts every character back.
  void StopAndReset();
  void RestoreTextImmediate();
  void ApplyJump(int characterIndex, float progress);
  void RestoreCharacter(int characterIndex);
  static void CopyCharacterVertices(const std::vector<Quad>& source, std::vector<Quad>& destination, int vertexIndex);

  bool IsPlaying() const { return _loop.IsRunning(); }
  const std::vector<int>& VisibleCharacters() const { return _visibleCharacters; }
  Ref<Label> TargetText() const { return targetText; }

 protected:
  void Awake() override;
  void OnDisable() override { StopAndReset(); }
  void OnDestroy() override { StopAndReset(); }

 private:
  bool IsVisibleCharacter(int characterIndex) const;

  Ref<Label> targetText;
  std::vector<int> _visibleCharacters;
  // Each character's corners at rest, taken when playing starts.
  std::vector<Quad> _restingQuads;
  Tween _loop;

  FIELDS_DERIVED(TextJumpLoopEffect, Component, targetText, jumpHeight, jumpDuration, characterInterval)
};

}  // namespace sprout
