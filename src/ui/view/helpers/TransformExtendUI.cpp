/*
 * Starts a tween of a node's position, anchored position, rotation or scale and returns it
 * running. The public functions differ in the player class they choose and in where the start
 * value and options come from. All of them end in Play, which sets up the player, attaches the
 * callback and starts the tween.
 */
#include "ui/view/helpers/TransformExtendUI.h"

#include "ui/tween/BasilPlayer.h"

namespace sprout::TransformExtendUI {
namespace {

// The Player type decides which property is driven. The player itself is a local that ends with
// the call, and the caller gets shared ownership of its tween.
template <class Player>
Running Play(Ref<Node> node, Vec3 start, Vec3 end, BasilTween::Options options, bool isLocal, Callback<> callback) {
  Player player;
  player.StartValue = start;
  player.EndValue = end;
  player.IsLocal = isLocal;
  // Empty options leave the player's own in place.
  if (options) player.TweenOptions = std::move(options);
  player.Init(node);
  // Added before the start, so that a tween which completes at once still reports it.
  player.Tween()->OnComplete.Add(std::move(callback));
  player.Tween()->Start(0);
  return player.Tween();
}

Vec3 PositionOf(const Node& node, bool isLocal) {
  return isLocal ? node.LocalPosition() : node.WorldPosition();
}

}  // namespace

Running MoveTo(Ref<Node> transform, Vec3 startPos, Vec3 endPos, float delay, BasilEaseMethod easeMethod, bool isLocal,
               Callback<> callback, TweenType tweenType) {
  const auto options = BasilTweenOptions::Create(tweenType, delay, easeMethod);
  return Play<BasilPlayerPosition>(transform, startPos, endPos, options, isLocal, callback);
}

// The start is where the node stands at the time of the call, so the node must not be empty.
Running MoveTo(Ref<Node> transform, Vec3 endPos, BasilTween::Options tweenOptions, bool isLocal, Callback<> callback) {
  return Play<BasilPlayerPosition>(transform, PositionOf(*transform, isLocal), endPos, tweenOptions, isLocal, callback);
}

Running MoveAnchoredTo(Ref<Node> rectTransform, Vec3 startPos, Vec3 endPos, float delay, BasilEaseMethod easeMethod,
                       bool isLocal, Callback<> callback, TweenType tweenType) {
  const auto options = BasilTweenOptions::Create(tweenType, delay, easeMethod);
  return Play<BasilPlayerAnchoredPos>(rectTransform, startPos, endPos, options, isLocal, callback);
}

Running MoveAnchoredTo(Ref<Node> rectTransform, Vec3 endPos, BasilTween::Options tweenOptions, bool isLocal,
                       Callback<> callback) {
  const Vec3 startPos = PositionOf(*rectTransform, isLocal);
  return Play<BasilPlayerAnchoredPos>(rectTransform, startPos, endPos, tweenOptions, isLocal, callback);
}

// Both angles are handed on as given. A turn from 0 to 350 is not shortened to -10 here, so a
// caller who wants the short way passes -10.
Running RotateTo(Ref<Node> transform, Vec3 startEuler, Vec3 endEuler, float delay, BasilEaseMethod easeMethod,
                 bool isLocal, Callback<> callback, TweenType tweenType) {
  const auto options = BasilTweenOptions::Create(tweenType, delay, easeMethod);
  return Play<BasilPlayerEuler>(transform, startEuler, endEuler, options, isLocal, callback);
}

Running ScaleTo(Ref<Node> transform, Vec3 startScale, Vec3 endScale, float delay, BasilEaseMethod easeMethod,
                bool isLocal, Callback<> callback, TweenType tweenType) {
  const auto options = BasilTweenOptions::Create(tweenType, delay, easeMethod);
  return Play<BasilPlayerScale>(transform, startScale, endScale, options, isLocal, callback);
}

}  // namespace sprout::TransformExtendUI
