#pragma once

#include "engine/flow/Task.h"
#include "engine/text/Label.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

struct CollectionRoomOfflineIncomeResult;

// Greets the player on the home screen after an absence in which the collection room earned: how long they were
// away and what is waiting. Its one button claims it, and the rewards fly into the top bar.
class OfflineTipPanel : public SW_AbstractModule {
 public:
  // The text for what is pending.
  static std::string BuildContent(const CollectionRoomOfflineIncomeResult& pending);

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;

 private:
  void OnClick_Get();
  Task<> ClaimAsync();

  Ref<Label> _content;
  Ref<Button> _getBtn;
  // Where the rewards fly from; the button when it is not set.
  Ref<Node> _rewardFlyOrigin;

  FIELDS_DERIVED(OfflineTipPanel, SW_AbstractModule, (_content, Required), (_getBtn, Required), _rewardFlyOrigin)
};

}  // namespace sprout
