#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/audio/SoundSource.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"

namespace sprout {

// The gallery's first page: a home screen to look at, whose buttons answer with a clip, a flow and a window.
class GalleryHome : public Component {
 protected:
  void Awake() override;

 private:
  Task<> GrowAsync();
  void Trade();
  void ShowQuests(bool shown);
  void ShowAmounts();

  int _gold = 0;
  int _points = 0;
  Ref<Button> _growButton;
  Ref<Button> _shopButton;
  Ref<Button> _questButton;
  Ref<Button> _closeButton;
  Ref<Node> _questDot;
  Ref<Node> _questWindow;
  Ref<Label> _goldText;
  Ref<Label> _pointsText;
  Ref<Slider> _experience;
  Ref<ClipPlayer> _plant;
  Ref<ParticleEmitter> _harvest;
  Ref<SoundSource> _growSound;
  Ref<SoundSource> _rewardSound;

  FIELDS_DERIVED(GalleryHome, Component, _gold, _points, _growButton, _shopButton, _questButton, _closeButton,
                 _questDot, _questWindow, _goldText, _pointsText, _experience, _plant, _harvest, _growSound,
                 _rewardSound)
};

}  // namespace sprout
