/*
 * Ties one property of a node to a tween: a player's Writer gives the callback that sets the
 * property, Read gives its present value, and Channel wraps the writer with the start and end
 * values. Init joins these, first reading the start if IsAutoStartValue is on, then making a
 * channel and a tween around it. Players that need a component look it up before they call the
 * base Init, because that reads and writes through it. Later changes reach the living tween
 * through the shared _channel.
 */
#include "ui/tween/BasilPlayer.h"

#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "ui/tween/BasilPlayerMix.h"

namespace sprout {
namespace {

constexpr std::string_view ColorProperty = "_Color";

template <class T>
Ref<T> RequireComponent(const Ref<Node>& node) {
  // A null node counts as a missing component and is logged with an empty path.
  const Ref<T> component = node ? node->GetComponent<T>() : nullptr;
  if (!component) Log::Error("缺少关键组件： {} ({})", TypeName<T>(), node ? node->Path() : "");
  return component;
}

Vec3 AnglesOf(const Node& node, bool isLocal) {
  return isLocal ? node.LocalEulerAngles() : node.WorldEulerAngles();
}

template <class Target, class Class, class Value>
Callback<Value> Setter(const Ref<Target>& target, void (Class::*set)(Value)) {
  return target ? Callback<Value>(target.Get(), set) : nullptr;
}

Callback<Vec3> AnglesSetter(const Ref<Node>& node, bool isLocal) {
  return Setter(node, isLocal ? &Node::SetLocalEulerAngles : &Node::SetWorldEulerAngles);
}

}  // namespace

bool BasilPlayerBase::Init(Ref<Node> transform) {
  _transform = std::move(transform);
  // Must come before Channel(), which hands StartValue to the new channel.
  if (IsAutoStartValue && _transform) OnAutoStartValue();
  // UpdateForMix may have put null here, since a step without options has none.
  if (!TweenOptions) TweenOptions = BasilTweenOptions::Create();
  // The driver can keep the old tween running without the player, and two tweens would then write
  // the same property.
  if (_tween) _tween->Kill();
  _tween = BasilTween::Create(Channel(), TweenOptions);
  return bool(_transform);
}

// IsLocal has to be set before SetMixData, which calls Writer, and that picks the local or world
// setter by it.
BasilPlayerBase& BasilPlayerBase::UpdateForMix(const BasilPlayerMix& mix) {
  IsLocal = mix.IsLocal;
  IsAutoStartValue = mix.IsAutoStartValue;
  TweenOptions = mix.TweenOptions;
  SetMixData(mix);
  return *this;
}

template <class ChannelType>
void BasilValuePlayer<ChannelType>::SetMixData(const BasilPlayerMix& mix) {
  if constexpr (std::same_as<Value, float>) {
    StartValue = mix.StartF;
    EndValue = mix.EndF;
  } else if constexpr (std::same_as<Value, Vec3>) {
    StartValue = mix.StartV3;
    EndValue = mix.EndV3;
  } else if constexpr (std::same_as<Value, Color>) {
    StartValue = mix.StartCol;
    EndValue = mix.EndCol;
  } else {
    StartValue = Quaternion::FromVector(mix.StartV4);
    EndValue = Quaternion::FromVector(mix.EndV4);
  }
  // The living channel gets just the new setter, as IsLocal may have changed. New start and end
  // values wait for RefreshChannel or the next Init.
  if (_channel) _channel->OnProcess = Writer();
}

template <class ChannelType>
std::shared_ptr<IBasilChannel> BasilValuePlayer<ChannelType>::Channel() {
  _channel = std::make_shared<ChannelType>(Writer(), StartValue, EndValue);
  return _channel;
}

template <class ChannelType>
void BasilValuePlayer<ChannelType>::RefreshChannel() {
  // With an automatic start the channel keeps the one it has, since SetMixData may have
  // overwritten StartValue. If Init read an alpha of 0.4 and the step says 0, the tween still
  // starts from 0.4.
  if (_channel) _channel->RefreshValue(IsAutoStartValue ? _channel->StartValue : StartValue, EndValue);
}

// The template's methods are defined in this file, so a further channel type needs a line here and
// an extern one in the header, or it will not link.
template class BasilValuePlayer<BasilChannelFloat>;
template class BasilValuePlayer<BasilChannelVector3>;
template class BasilValuePlayer<BasilChannelColor>;
template class BasilValuePlayer<BasilChannelRotation>;

Vec3 BasilPlayerPosition::Read() const {
  return IsLocal ? _transform->LocalPosition() : _transform->WorldPosition();
}

// IsLocal is looked at when the callback is made, not when it runs.
Callback<Vec3> BasilPlayerPosition::Writer() const {
  return Setter(_transform, IsLocal ? &Node::SetLocalPosition : &Node::SetWorldPosition);
}

Quaternion BasilPlayerRotation::Read() const {
  return Quaternion::FromEuler(AnglesOf(*_transform, IsLocal));
}

Callback<Quaternion> BasilPlayerRotation::Writer() const {
  return [setAngles = AnglesSetter(_transform, IsLocal)](Quaternion rotation) { setAngles(rotation.ToEuler()); };
}

// Uses the local scale whatever IsLocal says.
Callback<Vec3> BasilPlayerScale::Writer() const {
  return Setter(_transform, &Node::SetLocalScale);
}

Vec3 BasilPlayerEuler::Read() const {
  return AnglesOf(*_transform, IsLocal);
}

Callback<Vec3> BasilPlayerEuler::Writer() const {
  return AnglesSetter(_transform, IsLocal);
}

// Without the graphic the base Init is not reached, so no tween is made and Read never meets a
// null _graphic.
bool BasilPlayerGraphicColor::Init(Ref<Node> transform) {
  _graphic = RequireComponent<Graphic>(transform);
  return _graphic && BasilPlayerBase::Init(transform);
}

Color BasilPlayerGraphicColor::Read() const {
  return _graphic->GetColor();
}

Callback<Color> BasilPlayerGraphicColor::Writer() const {
  return Setter(_graphic, &Graphic::SetColor);
}

bool BasilPlayerGraphicAlpha::Init(Ref<Node> transform) {
  _group = RequireComponent<AlphaGroup>(transform);
  return _group && BasilPlayerBase::Init(transform);
}

float BasilPlayerGraphicAlpha::Read() const {
  return _group->Alpha();
}

Callback<float> BasilPlayerGraphicAlpha::Writer() const {
  return Setter(_group, &AlphaGroup::SetAlpha);
}

Callback<Vec3> BasilPlayerSizeDelta::Writer() const {
  return [node = _transform](Vec3 size) {
    if (node) node->SetSizeDelta(size);
  };
}

Callback<Vec3> BasilPlayerAnchoredPos::Writer() const {
  return [node = _transform](Vec3 position) {
    if (!node) return;
    // The whole placement is read afresh and written back, so that its other fields keep their
    // present values.
    Placement placement = node->GetPlacement();
    placement.AnchoredPosition = position;
    placement.Z = position.z;
    node->SetPlacement(placement);
  };
}

bool BasilPlayerRendererColor::Init(Ref<Node> transform) {
  _renderer = RequireComponent<Graphic>(transform);
  if (!_renderer) return false;
  // Decided before the base Init, because both Read and Writer branch on it. It holds until the
  // next Init, even if the graphic gets another material meanwhile.
  _hasProperty = _renderer->GetMaterial() && _renderer->GetMaterial()->HasProperty(ColorProperty);
  return BasilPlayerBase::Init(transform);
}

Color BasilPlayerRendererColor::Read() const {
  if (!_hasProperty) return _renderer->Tint();
  const ShaderValues& own = _renderer->OwnShaderValues();
  // The graphic's own colour goes before the material's, so a tween that starts after an earlier
  // one goes on from the colour that one left.
  return own.Colors.contains(ColorProperty) ? own.GetColor(ColorProperty)
                                            : _renderer->GetMaterial()->GetColor(ColorProperty);
}

Callback<Color> BasilPlayerRendererColor::Writer() const {
  if (!_hasProperty) return Setter(_renderer, &Graphic::SetTint);
  return [renderer = _renderer](Color color) {
    if (renderer) renderer->OwnShaderValues().SetColor(ColorProperty, color);
  };
}

}  // namespace sprout
