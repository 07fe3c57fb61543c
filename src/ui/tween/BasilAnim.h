#pragma once

#include "engine/scene/Component.h"
#include "ui/tween/BasilPlayer.h"

namespace sprout {

// An animation that a screen can start and stop without knowing what it moves.
class IBasilAnim {
 public:
  virtual ~IBasilAnim() = default;

  virtual void StartAnim() = 0;
  virtual void PauseAnim() = 0;
  virtual void ResumeAnim() = 0;
  virtual void StopAnim() = 0;
};

// Plays one player on its own node. Disabling it pauses the animation; with IsAutoPlay, enabling it starts afresh.
class BasilAnimBase : public Component, public IBasilAnim {
 public:
  ~BasilAnimBase() override;

  bool IsAutoPlay = true;
  // Raised at every completion, after the one-shot callback.
  Signal<> OnComplete;

  void StartAnim() override;
  // The callback runs once, at the next completion, and replaces one that has not run yet.
  void StartAnim(Callback<> onComplete);
  void PauseAnim() override;
  void ResumeAnim() override;
  // Jumps to the end and completes.
  void StopAnim() override;
  // Shows the value at that time without playing.
  void SetPlayTime(float time);
  // Started and not yet completed, paused or not.
  bool IsPlaying() const { return _tween && _tween->IsPlaying(); }

  // Its values and the members of its options may be changed between plays.
  virtual BasilPlayerBase& BasilAnimation() = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override { PauseAnim(); }
  void OnDestroy() override;
  virtual void _onComplete();

 private:
  bool Prepare();

  Callback<> _oncomplete;
  // Null until the player has been initialised.
  std::shared_ptr<BasilTween> _tween;

  FIELDS_DERIVED(BasilAnimBase, Component, IsAutoPlay)
};

// The component for one kind of player. Layouts set the player's members as if they were the component's own:
//   <BasilAnimScale StartValue="0.8" TweenOptions="0.25 OutBack"/>
template <class Player>
class BasilAnimOf : public BasilAnimBase {
 public:
  Player BasilPlayer;

  BasilPlayerBase& BasilAnimation() override { return BasilPlayer; }

  using FieldOwner = BasilAnimOf;
  using FieldBase = BasilAnimBase;
  template <class Self>
  static void DescribeFields(RecordType& table) {
    AddPlayerField<&Player::StartValue>(table, "StartValue");
    AddPlayerField<&Player::EndValue>(table, "EndValue");
    AddPlayerField<&Player::TweenOptions>(table, "TweenOptions");
    AddPlayerField<&Player::IsLocal>(table, "IsLocal");
    AddPlayerField<&Player::IsAutoStartValue>(table, "IsAutoStartValue");
  }

 private:
  template <auto Member>
  static void AddPlayerField(RecordType& table, std::string_view name) {
    using Value = std::remove_reference_t<decltype(std::declval<Player&>().*Member)>;
    const auto address = [](const void* self) -> void* {
      return &(detail::Cast<BasilAnimOf>(self).BasilPlayer.*Member);
    };
    table.Fields.push_back({.Name = name, .Type = detail::ErasedTypeOf<Value>, .Address = address});
  }
};

class BasilAnimAnchoredPos final : public BasilAnimOf<BasilPlayerAnchoredPos> {};
class BasilAnimEuler final : public BasilAnimOf<BasilPlayerEuler> {};
class BasilAnimGraphicAlpha final : public BasilAnimOf<BasilPlayerGraphicAlpha> {};
class BasilAnimGraphicColor final : public BasilAnimOf<BasilPlayerGraphicColor> {};
class BasilAnimPosition final : public BasilAnimOf<BasilPlayerPosition> {};
class BasilAnimRendererColor final : public BasilAnimOf<BasilPlayerRendererColor> {};
class BasilAnimRotation final : public BasilAnimOf<BasilPlayerRotation> {};
class BasilAnimScale final : public BasilAnimOf<BasilPlayerScale> {};
class BasilAnimSizeDelta final : public BasilAnimOf<BasilPlayerSizeDelta> {};

}  // namespace sprout
