#pragma once

#include <string>

#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "ui/effects/materials/HoloTV.h"
#include "ui/tween/BasilAnim.h"
#include "ui/tween/BasilAnimator.h"
#include "ui/view/SW_AbstractModule.h"
#include "ui/widgets/texts/RichTextTyper.h"

namespace sprout {

// A news item as a bulletin on the hologram television: its picture, its title, and its text typed out by the
// presenter. Opened with an id, or showing the newest item.
class NewsPanel : public SW_AbstractModule {
 public:
  static constexpr float TypingSecondsPerCharacter = 0.015f;

  const std::string& NewsContent() const { return _newsContent; }

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& data) override;
  void OnCloseView() override;

 private:
  void ShowNews(int id);
  void OnAimComplete();
  void OnNewsImageAnimComplete();
  void OnInfoAnimComplete();
  void OnActorAnimComplete();

  Ref<Button> CloseBtn;
  Ref<Image> NewsImage;
  Ref<Image> ActorImage;
  Ref<Label> NewsText;
  Ref<Label> NewsTitle;
  Ref<BasilAnimator> Aim;
  Ref<BasilAnimBase> InfoAnim;
  Ref<BasilAnimBase> NewsImageAnim;
  Ref<BasilAnimBase> ActorAnim;
  Ref<RichTextTyper> NewsTextTyper;
  Ref<HoloTV_G> HoloTV;

  int _shownId = -1;
  std::string _newsContent;
  int _openVersion = 0;

  FIELDS_DERIVED(NewsPanel, SW_AbstractModule, (CloseBtn, Required), NewsImage, ActorImage, NewsText,
                 (NewsTitle, Required), Aim, InfoAnim, NewsImageAnim, ActorAnim, (NewsTextTyper, Required), HoloTV)
};

}  // namespace sprout
