#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "ui/tween/BasilPlayer.h"

namespace sprout {

// Which player a step uses.
enum class BasilPlayerType {
  None,
  Position,
  Rotation,
  Scale,
  Euler,
  GraphicColor,
  GraphicAlpha,
  SizeDelta,
  AnchoredPos,
  RendererColor,
};
ENUM_NAMES(BasilPlayerType, None, Position, Rotation, Scale, Euler, GraphicColor, GraphicAlpha, SizeDelta, AnchoredPos,
           RendererColor)

// One step of a BasilAnimator, which may be any of the players. Of the four pairs of values it uses the one that suits.
class BasilPlayerMix : public Object {
 public:
  ~BasilPlayerMix() override { KillTween(); }

  Vec3 StartV3{0};
  Vec3 EndV3{0};
  Color StartCol;
  Color EndCol;
  float StartF = 0;
  float EndF = 0;
  // Quaternions.
  Vec4 StartV4{0};
  Vec4 EndV4{0};
  // Null for the defaults.
  std::shared_ptr<BasilTweenOptions> TweenOptions;
  bool IsLocal = false;
  bool IsAutoStartValue = false;
  // The next step starts together with this one.
  bool IsSync = false;
  BasilPlayerType PlayerType = BasilPlayerType::None;
  Callback<> OnComplete;

  // Null before InitAnim.
  BasilPlayerBase* Player() const { return _player.get(); }
  bool InitAnim(Ref<Node> transform);
  // Hands changed values to the player, which is built anew only if PlayerType has changed.
  void UpdateData();
  // Builds the player anew.
  void RefreshData() { InitAnim(_transform); }
  // The values alone. The options are shared with the copy.
  std::shared_ptr<BasilPlayerMix> Clone() const;
  void OnCompleteAnim() { OnComplete(); }

 private:
  void KillTween();

  std::shared_ptr<BasilPlayerBase> _player;
  Ref<Node> _transform;
  BasilPlayerType _curPlayerType = BasilPlayerType::None;

  FIELDS(BasilPlayerMix, StartV3, EndV3, StartCol, EndCol, StartF, EndF, StartV4, EndV4, TweenOptions, IsLocal,
         IsAutoStartValue, IsSync, PlayerType)
};

// Steps that several animators share.
class BasilAnimConfig : public Asset {
 public:
  std::vector<std::shared_ptr<BasilPlayerMix>> Anims;

  std::vector<std::shared_ptr<BasilPlayerMix>> CreateAnims() const;

  FIELDS(BasilAnimConfig, Anims)
};

}  // namespace sprout
