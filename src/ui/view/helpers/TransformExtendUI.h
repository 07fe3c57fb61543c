#pragma once

#include "engine/scene/Node.h"
#include "ui/tween/BasilTween.h"

// Tweens of a node in one call, already started. `delay` is the duration.
namespace sprout::TransformExtendUI {

using Running = std::shared_ptr<BasilTween>;

// These move the node's pivot, within its parent or in the world.
Running MoveTo(Ref<Node> transform, Vec3 startPos, Vec3 endPos, float delay, BasilEaseMethod easeMethod, bool isLocal,
               Callback<> callback = {}, TweenType tweenType = TweenType::Game);
Running MoveTo(Ref<Node> transform, Vec3 endPos, BasilTween::Options tweenOptions, bool isLocal,
               Callback<> callback = {});

// These set its anchored position. The second starts from its local or world position all the same.
Running MoveAnchoredTo(Ref<Node> rectTransform, Vec3 startPos, Vec3 endPos, float delay, BasilEaseMethod easeMethod,
                       bool isLocal, Callback<> callback = {}, TweenType tweenType = TweenType::Game);
Running MoveAnchoredTo(Ref<Node> rectTransform, Vec3 endPos, BasilTween::Options tweenOptions, bool isLocal,
                       Callback<> callback = {});

Running RotateTo(Ref<Node> transform, Vec3 startEuler, Vec3 endEuler, float delay, BasilEaseMethod easeMethod,
                 bool isLocal, Callback<> callback = {}, TweenType tweenType = TweenType::Game);
Running ScaleTo(Ref<Node> transform, Vec3 startScale, Vec3 endScale, float delay, BasilEaseMethod easeMethod,
                bool isLocal, Callback<> callback = {}, TweenType tweenType = TweenType::Game);

}  // namespace sprout::TransformExtendUI
