/*
 * Fills floating texts from a request and hands them back when their display ends. Init stores two
 * callbacks and starts an animation; its end calls Finish, which runs the request's completion and
 * then the recycling callback. The card gain text skips the base Init for a sequence of its own, a
 * wait followed by an optional shrink, and numbers each play so that leftovers of an earlier one
 * have no effect.
 */
#include "ui/panels/floating/TextObjects.h"

#include "engine/core/Strings.h"
#include "engine/flow/Waits.h"
#include "ui/view/ViewServices.h"

namespace sprout {

void DelayTextObject::Init(const TextHudData& data, Callback<> callback) {
  StoreCallbacks(data, std::move(callback));
  _basilAnimator->StartAnim({this, &DelayTextObject::Finish});
  _textNumber->SetText(data.Text);
}

void DelayTextObject::StoreCallbacks(const TextHudData& data, Callback<> callback) {
  _callback = std::move(callback);
  _completeCallback = data.OnComplete;
}

void DelayTextObject::Finish() {
  // Both fields are emptied before either callback runs, so callbacks stored by a new Init during
  // the completion are not wiped here.
  const Callback<> recycle = std::exchange(_callback, nullptr);
  Guarded("a floating text's completion", std::exchange(_completeCallback, nullptr));
  recycle();
}

void PlantGrowTextObject::Init(const TextHudData& data, Callback<> callback) {
  DelayTextObject::Init(data, std::move(callback));
  if (_subTextNumber) _subTextNumber->SetText(data.SubText);
}

void SkillTextObject::Init(const TextHudData& data, Callback<> callback) {
  DelayTextObject::Init(data, std::move(callback));
  // Taken before the first SetSprite below, since a reused object would otherwise show the
  // previous skill's plate.
  if (!_plainBackground) _plainBackground = _bgImage->GetSprite();
  std::shared_ptr<Sprite> background;
  std::shared_ptr<Sprite> icon;
  // "a|b" loads the plate from folder a as a/a and the icon as a/b. With fewer than two parts both
  // sprites stay null, which gives the plain plate and a hidden icon.
  if (const std::vector<std::string> keys = Split(data.SubText, '|'); keys.size() >= 2) {
    const std::string folder = "AutoSource/UI/Skill/" + keys[0] + "/";
    Log::Info("[SkillTextObject] 加载背景图: {}", folder + keys[0]);
    background = ViewServices::Get().FindSprite(folder + keys[0]);
    Log::Info("[SkillTextObject] 加载技能图标: {}", folder + keys[1]);
    icon = ViewServices::Get().FindSprite(folder + keys[1]);
  }
  _bgImage->SetSprite(background ? background : _plainBackground);
  _skillIcon->SetSprite(icon);
  _skillIcon->GetNode().SetActive(icon != nullptr);
}

void CardGainTextObject::Init(const TextHudData& data, Callback<> callback) {
  // Raised first, so that a wait or shrink still pending from an earlier play no longer matches.
  const int version = ++_playVersion;
  StoreCallbacks(data, std::move(callback));
  ResetDisappearTarget();
  const bool isMultiplier = data.Type == TextHudType::CardGainMultiplier;
  const Color usualColor = isMultiplier ? _multiplierColor : _baseScoreColor;
  const std::string_view usualTip = isMultiplier ? MultiplierTip : BaseScoreTip;
  _backgroundImage->SetColor(data.UseCustomBackgroundColor ? data.CustomBackgroundColor : usualColor);
  _valueText->SetText(data.Text);
  _tipText->SetText(IsBlank(data.SubText) ? usualTip : data.SubText);
  PlayLifecycleAsync(version);
}

void CardGainTextObject::ResetDisappearTarget() {
  if (!_disappearScaleAnim) return;
  Node& target = _disappearScaleAnim->GetNode();
  // Recorded on the first play only, before any shrink started here; later plays restore this
  // scale instead of reading a shrunken one.
  if (!std::exchange(_hasDisappearAnimBaseScale, true)) _disappearAnimBaseScale = target.LocalScale();
  target.SetLocalScale(_disappearAnimBaseScale);
}

Task<> CardGainTextObject::PlayLifecycleAsync(int version) {
  co_await Delay(_stayDuration);
  // OnDisable raises the number too, so an object disabled during the wait does not finish, even
  // if it is enabled again.
  if (version != _playVersion || !IsActiveAndEnabled()) co_return;
  if (_disappearScaleAnim) {
    _disappearScaleAnim->StartAnim({this, [this, version] { FinishIfCurrent(version); }});
  } else {
    Finish();
  }
}

void CardGainTextObject::FinishIfCurrent(int version) {
  if (version == _playVersion) Finish();
}

}  // namespace sprout
