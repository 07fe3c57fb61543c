#pragma once

#include "ui/motion/ObjectShake.h"
#include "ui/view/SW_AbstractModule.h"
#include "ui/widgets/buttons/QButton.h"
#include "ui/widgets/texts/RichTextTyper.h"

namespace sprout {

// Thanks the player and asks for a review: it types its message, grants a small reward once the message is
// complete, and offers the store's review page.
//
// The heat lottery opens it once for each player, and marks it done as it does: that opener credits the reward in
// the same frame (CreditReward) and passes it in, so that a game ended while the message types has the reward with
// the mark. The panel then only lets the coins fly in. Opened with nothing, as the developer console does, the panel
// pays when its message is complete.
class SurveyPanel : public SW_AbstractModule {
 public:
  static constexpr std::string_view Message =
      "亲爱的玩家：\n\t你的评价是我们前进的最大动力，无论赞美还是诚恳的建议，亦或者一个点赞！";

  // Credits the gold and research points now, without a banner, and holds the top bar's counters back by them.
  // Open the panel with what it answers.
  static SW_ViewData CreditReward();

  void StartContentTyping();
  void OnSubClick();

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;
  void OnCloseView() override;

 private:
  Task<> OnContentComplete();
  void SendReward();
  void ReleaseHeldReward();

  Ref<QButton> SubBtn;
  Ref<QButton> QuitBtn;
  Ref<RichTextTyper> Content;
  Ref<ObjectShake> shake;
  float animDelay = 3;

  bool _isCredited = false;
  int _heldGold = 0;
  int _heldRp = 0;

  FIELDS_DERIVED(SurveyPanel, SW_AbstractModule, (SubBtn, Required), (QuitBtn, Required), (Content, Required),
                 (shake, Required), animDelay)
};

}  // namespace sprout
