/*
 * Animates a label by moving single characters through their poses, leaving the text itself as it
 * is. Play notes how many characters there are and which can be seen, then builds one endless
 * sequence of hop, restore and pause for each visible one. The tween callbacks check their index
 * again each time, since the label's text can change while the loop runs. Every start goes through
 * StopAndReset first, so this component never has two loops moving one label.
 */
#include "institute/ranking/screens/TextJumpLoopEffect.h"

#include <cmath>
#include <numbers>

namespace sprout {

void TextJumpLoopEffect::Awake() {
  if (!targetText) targetText = GetNode().GetComponent<Label>();
}

void TextJumpLoopEffect::PlayText(const std::string& content) {
  if (!targetText) return;
  targetText->SetText(content);
  Play();
}

void TextJumpLoopEffect::Play() {
  StopAndReset();
  if (!targetText) return;
  const std::span<const PlacedCharacter> characters = targetText->Characters();
  _restingQuads.assign(characters.size(), Quad{});
  std::vector<Quad> live(characters.size());
  for (size_t i = 0; i < characters.size(); ++i)
    live[i] = targetText->CharacterQuad(int(i));
  for (size_t i = 0; i < characters.size(); ++i)
    CopyCharacterVertices(live, _restingQuads, int(i));
  _visibleCharacters.clear();
  for (size_t i = 0; i < characters.size(); ++i) {
    if (IsVisibleCharacter(int(i))) _visibleCharacters.push_back(int(i));
  }
  if (_visibleCharacters.empty()) return;

  // With the default 0.24 and 0.06 a character takes 0.3 seconds, so five visible ones make a loop
  // of 1.5.
  Tween sequence = Tween::Sequence(this);
  for (const int index : _visibleCharacters) {
    sequence = sequence.Append(
        Tween::Value(this, 0, 1, jumpDuration, {this, [this, index](float progress) { ApplyJump(index, progress); }})
            .WithEase(Ease::Linear));
    // The float sine at progress 1 is not exactly zero, so the pose is set back outright before
    // the next character starts.
    sequence = sequence.AppendCallback({this, [this, index] { RestoreCharacter(index); }});
    if (characterInterval > 0) sequence = sequence.AppendInterval(characterInterval);
  }
  _loop = sequence.Loop(Tween::Forever).Unscaled();
}

void TextJumpLoopEffect::StopAndReset() {
  _loop.Kill();
  _loop = {};
  RestoreTextImmediate();
}

void TextJumpLoopEffect::RestoreTextImmediate() {
  if (!targetText || _restingQuads.empty()) return;
  // PlayText changes the text before this runs, so the counts may differ: after ten characters and
  // a new text of six, only six are reset.
  const int count = std::min(int(_restingQuads.size()), targetText->CharacterCount());
  for (int i = 0; i < count; ++i)
    targetText->SetCharacterPose(i, CharacterPose());
}

bool TextJumpLoopEffect::IsVisibleCharacter(int characterIndex) const {
  if (!targetText || characterIndex < 0 || characterIndex >= targetText->CharacterCount()) return false;
  if (characterIndex >= targetText->VisibleLimit()) return false;
  const PlacedCharacter& character = targetText->Characters()[size_t(characterIndex)];
  // A space has no ink and would only add a still gap to the wave.
  return !character.Ink.IsEmpty();
}

void TextJumpLoopEffect::ApplyJump(int characterIndex, float progress) {
  if (_restingQuads.empty() || characterIndex >= int(_restingQuads.size()) || !IsVisibleCharacter(characterIndex)) {
    return;
  }
  CharacterPose pose;
  // Half a sine wave: 0 at the start, the full jumpHeight at progress 0.5, and down again at 1.
  pose.Offset = Vec2{0, std::sin(progress * std::numbers::pi_v<float>) * jumpHeight};
  targetText->SetCharacterPose(characterIndex, pose);
}

void TextJumpLoopEffect::RestoreCharacter(int characterIndex) {
  if (_restingQuads.empty() || characterIndex >= int(_restingQuads.size()) || !IsVisibleCharacter(characterIndex)) {
    return;
  }
  targetText->SetCharacterPose(characterIndex, CharacterPose());
}

void TextJumpLoopEffect::CopyCharacterVertices(const std::vector<Quad>& source, std::vector<Quad>& destination,
                                               int vertexIndex) {
  if (vertexIndex < 0 || vertexIndex >= int(source.size()) || vertexIndex >= int(destination.size())) return;
  destination[size_t(vertexIndex)] = source[size_t(vertexIndex)];
}

}  // namespace sprout
