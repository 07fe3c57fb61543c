#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"

namespace sprout {

// A stack of pages that riffle away to show a last one. It owns all the children of its node.
class BookTranstitionEffect : public Component {
 public:
  // Ignored while it plays. Afterwards the book is shut again.
  void PlayTransition();
  void InitializePages();
  void UpdatePagesShader(float globalProgress);
  bool IsPlaying() const { return _playing.IsRunning(); }

  std::shared_ptr<Sprite> coverSprite;
  // The backs show its whole texture, so it needs one to itself.
  std::shared_ptr<Sprite> blankPageSprite;
  std::shared_ptr<Sprite> targetPageSprite;
  // Of the shader UI/PageRiffle.
  std::shared_ptr<Material> flipMaterialSource;
  int pageCount = 8;
  float flipSpeed = 1.5f;
  Vec2 bookTilt{0.1f, -0.1f};
  float flipDirectionAngle = 45;
  bool playOnStart = false;

 protected:
  void Start() override;

 private:
  void Update() override;
  Ref<Image> AddPage(std::string name, std::shared_ptr<Sprite> sprite);
  Routine Transition();

  std::vector<std::shared_ptr<Material>> _pageMaterials;
  RoutineHandle _playing;

  FIELDS_DERIVED(BookTranstitionEffect, Component, coverSprite, blankPageSprite, targetPageSprite,
                 (flipMaterialSource, Required), pageCount, flipSpeed, bookTilt, flipDirectionAngle, playOnStart)
};

}  // namespace sprout
