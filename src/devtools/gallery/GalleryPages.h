#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/audio/SoundSource.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/WorldSprite.h"

// The behaviour of the gallery's other pages. What needs none is in their layouts alone.
namespace sprout {

// Types one label out, waves the characters of another, and repeats what is typed in a third.
class GalleryText : public Component {
 protected:
  void Awake() override;

 private:
  void Update() override;

  Ref<Label> _typed;
  Ref<Label> _wavy;
  Ref<TextField> _field;
  Ref<Label> _echo;

  FIELDS_DERIVED(GalleryText, Component, _typed, _wavy, _field, _echo)
};

// Sound, the clock, preferences and the developer GUI, each behind a control.
class GalleryControls : public Component {
 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Update() override;
  void CountTap();
  void ShowTaps();
  void ShowDeveloperGui(bool shown);
  void DrawDeveloperGui();

  Ref<SoundSource> _music;
  Ref<Toggle> _musicSwitch;
  Ref<Slider> _volume;
  Ref<Slider> _pitch;
  Ref<Toggle> _guiSwitch;
  Ref<Button> _counter;
  Ref<Label> _countText;
  Ref<Label> _clockText;

  FIELDS_DERIVED(GalleryControls, Component, _music, _musicSwitch, _volume, _pitch, _guiSwitch, _counter, _countText,
                 _clockText)
};

// A second camera's picture, a post pass and a captured frame.
class GalleryDrawing : public Component {
 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  class Pass;

  Task<> TakePhotoAsync();

  Ref<Camera> _monitorCamera;
  Ref<Image> _monitor;
  Ref<Toggle> _filterSwitch;
  std::shared_ptr<Material> _filter;
  Ref<Button> _photoButton;
  Ref<Image> _photo;

  FIELDS_DERIVED(GalleryDrawing, Component, _monitorCamera, _monitor, _filterSwitch, _filter, _photoButton, _photo)
};

// Keeps a planet of the world behind its own node, with a moon that passes before and behind it, and zooms the game
// camera.
class GalleryWorld : public Component {
 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void LateUpdate() override;

  // Its child is the moon.
  Ref<Node> _planet;
  Vec2 _orbit{0};
  Ref<Slider> _zoom;

  FIELDS_DERIVED(GalleryWorld, Component, (_planet, Required), _orbit, (_zoom, Required))
};

// A sequence that turns cards over, runners that compare eases, and a follower that is damped.
class GalleryMotion : public Component {
 public:
  struct Runner {
    Ref<Node> Mover;
    sprout::Ease Ease = Ease::Linear;
    FIELDS(Runner, Mover, Ease)
  };

 protected:
  void Awake() override;

 private:
  void Update() override;
  void TurnCards();

  Ref<Button> _turnButton;
  // Each has a child named Front, which is shown while it faces the player.
  std::vector<Ref<Node>> _cards;
  Ref<SoundSource> _swish;
  Ref<Button> _burstButton;
  Ref<ParticleEmitter> _burst;
  std::vector<Runner> _runners;
  Ref<Node> _firefly;
  Vec2 _fireflyVelocity{0};
  Tween _turning;

  FIELDS_DERIVED(GalleryMotion, Component, _turnButton, _cards, _swish, _burstButton, _burst, _runners, _firefly)
};

// A graphic with a mesh of its own: a flower of coloured petals.
class GalleryRosette : public Graphic {
 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  int _petals = 6;
  Color _heart;
  Color _rim;

  FIELDS_DERIVED(GalleryRosette, Graphic, _petals, _heart, _rim)
};

}  // namespace sprout
