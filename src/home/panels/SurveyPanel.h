#pragma once

#include "ui/motion/ObjectShake.h"
#include "ui/view/SW_AbstractModule.h"
#include "ui/widgets/buttons/QButton.h"
#include "ui/widgets/texts/RichTextTyper.h"

namespace sprout {

// Thanks the player and asks for a review: it types its message, grants a small reward once the message is
// complete, and offers the store's review page.
class SurveyPanel : public SW_AbstractModule {
 public:
  static constexpr std::string_view Message =
      "亲爱的玩家：\n\t你的评价是我们前进的最大动力，无论赞美还是诚恳的建议，亦或者一个点赞！";

  void StartContentTyping();
  void OnSubClick();

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;

 private:
  Task<> OnContentComplete();

  Ref<QButton> SubBtn;
  Ref<QButton> QuitBtn;
  Ref<RichTextTyper> Content;
  Ref<ObjectShake> shake;
  float animDelay = 3;

  FIELDS_DERIVED(SurveyPanel, SW_AbstractModule, (SubBtn, Required), (QuitBtn, Required), (Content, Required),
                 (shake, Required), animDelay)
};

}  // namespace sprout
