#pragma once

#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "ui/panels/floating/TextHudData.h"
#include "ui/tween/BasilAnimator.h"
#include "ui/widgets/texts/TextNumber.h"

namespace sprout {

// A floating text that lasts as long as its animator runs.
class DelayTextObject : public Component {
 public:
  // `callback` runs last, after the request's own completion, and returns the object to its pool.
  virtual void Init(const TextHudData& data, Callback<> callback);

 protected:
  void StoreCallbacks(const TextHudData& data, Callback<> callback);
  void Finish();

 private:
  Ref<TextNumber> _textNumber;
  Ref<BasilAnimator> _basilAnimator;
  Callback<> _callback;
  Callback<> _completeCallback;

  FIELDS_DERIVED(DelayTextObject, Component, _textNumber, _basilAnimator)
};

// One with a second line, for a stat that has changed.
class PlantGrowTextObject : public DelayTextObject {
 public:
  void Init(const TextHudData& data, Callback<> callback) override;

 private:
  Ref<TextNumber> _subTextNumber;

  FIELDS_DERIVED(PlantGrowTextObject, DelayTextObject, _subTextNumber)
};

// One on its protocol's plate, beside the skill's icon.
class SkillTextObject : public DelayTextObject {
 public:
  void Init(const TextHudData& data, Callback<> callback) override;

 private:
  Ref<Image> _skillIcon;
  Ref<Image> _bgImage;
  // The layout's own, for a text that names no protocol.
  std::shared_ptr<Sprite> _plainBackground;

  FIELDS_DERIVED(SkillTextObject, DelayTextObject, (_skillIcon, Required), (_bgImage, Required))
};

// A value with a caption on a coloured plate, which stays for a moment and then shrinks away.
class CardGainTextObject : public DelayTextObject {
 public:
  static constexpr std::string_view BaseScoreTip = "底分";
  static constexpr std::string_view MultiplierTip = "倍率";

  void Init(const TextHudData& data, Callback<> callback) override;

 protected:
  void OnDisable() override { ++_playVersion; }

 private:
  void ResetDisappearTarget();
  Task<> PlayLifecycleAsync(int version);
  void FinishIfCurrent(int version);

  Ref<Image> _backgroundImage;
  Ref<Label> _valueText;
  Ref<Label> _tipText;
  Color _baseScoreColor{0.27f, 0.68f, 1};
  Color _multiplierColor{1, 0.9f, 0.28f};
  float _stayDuration = 0.65f;
  Ref<BasilAnimBase> _disappearScaleAnim;
  Vec3 _disappearAnimBaseScale{1};
  bool _hasDisappearAnimBaseScale = false;
  int _playVersion = 0;

  FIELDS_DERIVED(CardGainTextObject, DelayTextObject, (_backgroundImage, Required), (_valueText, Required),
                 (_tipText, Required), _baseScoreColor, _multiplierColor, _stayDuration, _disappearScaleAnim)
};

}  // namespace sprout
