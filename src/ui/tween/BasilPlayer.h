#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "ui/tween/BasilTween.h"

namespace sprout {

class AlphaGroup;
class BasilPlayerMix;
class Graphic;

// Animates one property of one node with a tween of its own. The tween does not need the player, which may be a local.
class BasilPlayerBase {
 public:
  virtual ~BasilPlayerBase() = default;

  std::shared_ptr<BasilTweenOptions> TweenOptions = BasilTweenOptions::Create();
  // For a property that has both a local and a world form.
  bool IsLocal = false;
  // Init takes the start value from the node. It is read that once, not at every play.
  bool IsAutoStartValue = false;

  // Null before Init.
  const std::shared_ptr<BasilTween>& Tween() const { return _tween; }
  // Makes the tween. Logs an error and answers false when the node lacks the component to be animated.
  virtual bool Init(Ref<Node> transform);
  BasilPlayerBase& UpdateForMix(const BasilPlayerMix& mix);
  // Hands the tween the start and end values as they are now.
  virtual void RefreshChannel() = 0;

 protected:
  virtual void SetMixData(const BasilPlayerMix& mix) = 0;
  virtual std::shared_ptr<IBasilChannel> Channel() = 0;
  virtual void OnAutoStartValue() = 0;

  Ref<Node> _transform;

 private:
  std::shared_ptr<BasilTween> _tween;
};

// A player whose values travel through one kind of channel. A subclass reads and writes the property.
template <class ChannelType>
class BasilValuePlayer : public BasilPlayerBase {
 public:
  using Value = ChannelType::Value;

  Value StartValue;
  Value EndValue;

  void RefreshChannel() override;

 protected:
  BasilValuePlayer(Value startValue = {}, Value endValue = {}) : StartValue(startValue), EndValue(endValue) {}

  virtual Value Read() const = 0;
  // Sets the property, for as long as the node lives.
  virtual Callback<Value> Writer() const = 0;

  void SetMixData(const BasilPlayerMix& mix) override;
  std::shared_ptr<IBasilChannel> Channel() override;
  void OnAutoStartValue() override { StartValue = Read(); }

 private:
  // The one that the tween has.
  std::shared_ptr<ChannelType> _channel;
};

extern template class BasilValuePlayer<BasilChannelFloat>;
extern template class BasilValuePlayer<BasilChannelVector3>;
extern template class BasilValuePlayer<BasilChannelColor>;
extern template class BasilValuePlayer<BasilChannelRotation>;

// Only takes time.
class BasilPlayerNone final : public BasilValuePlayer<BasilChannelFloat> {
 public:
  BasilPlayerNone() : BasilValuePlayer(0, 1) {}

 private:
  void SetMixData(const BasilPlayerMix&) override {}
  float Read() const override { return 0; }
  Callback<float> Writer() const override { return {}; }
};

// Moves the node's pivot, within its parent or in the world.
class BasilPlayerPosition final : public BasilValuePlayer<BasilChannelVector3> {
  Vec3 Read() const override;
  Callback<Vec3> Writer() const override;
};

// Turns the node the short way.
class BasilPlayerRotation final : public BasilValuePlayer<BasilChannelRotation> {
 public:
  BasilPlayerRotation() : BasilValuePlayer({0, 0, 0, 0}, {0, 0, 0, 0}) {}

 private:
  Quaternion Read() const override;
  Callback<Quaternion> Writer() const override;
};

// Scales the node: by default, from nothing to its natural size.
class BasilPlayerScale final : public BasilValuePlayer<BasilChannelVector3> {
 public:
  BasilPlayerScale() : BasilValuePlayer(Vec3(0), Vec3(1)) {}

 private:
  Vec3 Read() const override { return _transform->LocalScale(); }
  Callback<Vec3> Writer() const override;
};

// Turns the node angle by angle, so that 720 is two turns.
class BasilPlayerEuler final : public BasilValuePlayer<BasilChannelVector3> {
  Vec3 Read() const override;
  Callback<Vec3> Writer() const override;
};

// Colours the node's graphic.
class BasilPlayerGraphicColor final : public BasilValuePlayer<BasilChannelColor> {
 public:
  bool Init(Ref<Node> transform) override;

 private:
  Color Read() const override;
  Callback<Color> Writer() const override;

  Ref<Graphic> _graphic;
};

// Fades the node's alpha group: by default, in.
class BasilPlayerGraphicAlpha final : public BasilValuePlayer<BasilChannelFloat> {
 public:
  BasilPlayerGraphicAlpha() : BasilValuePlayer(0, 1) {}
  bool Init(Ref<Node> transform) override;

 private:
  float Read() const override;
  Callback<float> Writer() const override;

  Ref<AlphaGroup> _group;
};

// Resizes the node; z is ignored.
class BasilPlayerSizeDelta final : public BasilValuePlayer<BasilChannelVector3> {
  Vec3 Read() const override { return {_transform->SizeDelta(), 0}; }
  Callback<Vec3> Writer() const override;
};

// Moves the node relative to its anchors.
class BasilPlayerAnchoredPos final : public BasilValuePlayer<BasilChannelVector3> {
  Vec3 Read() const override { return {_transform->AnchoredPosition(), _transform->GetPlacement().Z}; }
  Callback<Vec3> Writer() const override;
};

// Sets the shader property "_Color" for the node's graphic alone. For a graphic whose material has no such property,
// or that has no material, its tint stands in.
class BasilPlayerRendererColor final : public BasilValuePlayer<BasilChannelColor> {
 public:
  bool Init(Ref<Node> transform) override;

 private:
  Color Read() const override;
  Callback<Color> Writer() const override;

  Ref<Graphic> _renderer;
  bool _hasProperty = false;
};

}  // namespace sprout
