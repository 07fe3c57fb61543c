#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/graphics/Graphic.h"

namespace sprout {

// A whole book in one image, with the material of the shader UI/BookFlip: one progress runs through all its pages.
class BookFlipController : public Component {
 public:
  void PlayFlipAnimation();
  void UpdateBookState(float totalProgress);
  bool IsPlaying() const { return _playing.IsRunning(); }

  std::shared_ptr<Texture> coverTex;
  std::shared_ptr<Texture> blankPageTex;
  std::shared_ptr<Texture> targetPageTex;
  int pageCount = 15;
  float duration = 2;
  Vec2 startPoint{1, 0};
  Vec2 bookAngle{10, 5};
  // Shown while it is not playing.
  float manualProgress = 0;
  bool playOnStart = false;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Update() override;
  Routine Flip();

  std::shared_ptr<Material> _matInstance;
  RoutineHandle _playing;

  FIELDS_DERIVED(BookFlipController, Component, coverTex, blankPageTex, targetPageTex, pageCount, duration, startPoint,
                 bookAngle, manualProgress, playOnStart)
};

}  // namespace sprout
