#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"

namespace sprout {

// Shows its pictures once, in turn, fading each into the next.
class ComicCrossfade : public Component {
 public:
  float transitionTime = 1.5f;
  float holdTime = 1;
  std::vector<std::shared_ptr<Sprite>> comicImages;
  Ref<Image> imageA;
  Ref<Image> imageB;

 protected:
  void Start() override;

 private:
  Routine Play();

  FIELDS_DERIVED(ComicCrossfade, Component, transitionTime, holdTime, comicImages, (imageA, Required),
                 (imageB, Required))
};

// A short comic: a cover flies in, one star becomes another, a course is drawn, and the cover is shown open.
class SpaceComicSequence : public Component {
 public:
  Ref<Node> closeCoverBg;
  Ref<Image> star1;
  Ref<Image> star2;
  Ref<Image> guideLine;
  Ref<Node> openCoverBg;
  float flyInDuration = 1.5f;
  float star1FadeInDuration = 1;
  float starCrossfadeDuration = 1.5f;
  float guideLineFadeInDuration = 1.2f;
  Vec2 startPosition{-1500, 0};
  Vec2 targetPosition{0};

 protected:
  void Start() override;

 private:
  Routine Play();

  FIELDS_DERIVED(SpaceComicSequence, Component, (closeCoverBg, Required), (star1, Required), (star2, Required),
                 (guideLine, Required), (openCoverBg, Required), flyInDuration, star1FadeInDuration,
                 starCrossfadeDuration, guideLineFadeInDuration, startPosition, targetPosition)
};

}  // namespace sprout
