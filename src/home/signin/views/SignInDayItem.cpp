/*
 * Draws one day of the sign-in calendar and reports clicks on it through a callback. SetData
 * stores the day's state and redraws: the reward tokens decide the text and icon, and the status
 * decides which root is visible. Widgets are checked before use, so a layout may leave some of
 * them out.
 */
#include "home/signin/views/SignInDayItem.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "game/startup/assets/SpriteCacheManager.h"
#include "home/economy/GameRewardExtensions.h"

namespace sprout {

void SignInDayItem::Awake() {
  if (adButton) adButton->Clicked.Add(this, [this] { NotifyClick(); });
  if (cellButton) cellButton->Clicked.Add(this, [this] { NotifyClick(); });
}

void SignInDayItem::OnDestroy() {
  // The handlers added in Awake capture this item, so they are removed before a button could call
  // into a destroyed one.
  if (adButton) adButton->Clicked.RemoveOwnedBy(this);
  if (cellButton) cellButton->Clicked.RemoveOwnedBy(this);
  _onClick = nullptr;
}

void SignInDayItem::NotifyClick() {
  // A signed day still reports its click; what the click means is left to the receiver.
  if (!_state || _state->Status == ESignInStatus::Locked || !_onClick) return;
  _onClick(*this);
}

// The caption is drawn from _dayIndex, which SetData does not take from the state, so the day has
// to be set here as well.
void SignInDayItem::SetDayIndex(int day) {
  _dayIndex = day;
  RefreshBaseContent();
}

void SignInDayItem::SetData(const SignInDayState& state) {
  _state = state;
  RefreshBaseContent();
  RefreshStateRoots();
}

void SignInDayItem::Refresh() {
  RefreshBaseContent();
  RefreshStateRoots();
}

void SignInDayItem::RefreshBaseContent() {
  if (rewardNumberText) rewardNumberText->GetNode().SetActive(true);
  RefreshRewardContent();
  if (daysText) daysText->SetText(fmt::format("{0}天", _dayIndex));
}

void SignInDayItem::RefreshRewardContent() {
  const auto setIcon = [this](std::shared_ptr<Sprite> sprite) {
    if (!rewardIcon) return;
    // A missing sprite hides the icon, so the picture of an earlier state does not linger.
    rewardIcon->GetNode().SetActive(bool(sprite));
    if (sprite) rewardIcon->SetSprite(std::move(sprite));
  };
  if (!_state) {
    if (rewardNumberText) rewardNumberText->SetText("");
    setIcon(nullptr);
    return;
  }
  const std::vector<ActionParser> tokens = _state->GetRewardTokens();
  // Only the first token decides whether this is a seed day, and its name is compared without
  // regard to ASCII case. A seed that was already received is shown as ordinary reward text with
  // no icon.
  const bool isSeed = !tokens.empty() && ToLowerAscii(tokens.front().ActionName) == ToLowerAscii(UnlockSeedRewardName);
  if (isSeed && !GameRewardExtensions::IsUnlockSeedReceived(tokens.front())) {
    if (rewardNumberText) rewardNumberText->SetText(UnlockSeedDisplayText);
    const int seed = GameRewardExtensions::GetUnlockSeedId(tokens.front());
    setIcon(SpriteCacheManager::Instance()->Get(fmt::format("{}{}", SeedIconPathPrefix, seed)));
    return;
  }
  if (rewardNumberText) rewardNumberText->SetText(_state->GetBaseRewardDisplayText());
  setIcon(nullptr);
}

void SignInDayItem::RefreshStateRoots() {
  const ESignInStatus status = _state ? _state->Status : ESignInStatus::Locked;
  const bool hasState = _state.has_value();
  // The four statuses exclude one another, so one root is meant for each; an item without a state
  // looks locked. The ad button reacts only on a day that can be made up.
  if (rewardRoot) rewardRoot->SetActive(hasState && status == ESignInStatus::Available);
  if (signedRoot) signedRoot->SetActive(hasState && status == ESignInStatus::Signed);
  if (adRoot) adRoot->SetActive(hasState && status == ESignInStatus::Retroactive);
  if (lockedRoot) lockedRoot->SetActive(!hasState || status == ESignInStatus::Locked);
  if (adButton) adButton->SetInteractable(hasState && status == ESignInStatus::Retroactive);
  if (adText) adText->SetText("补签");
}

void SignInDayItem::PlaySignAnimation() {}

}  // namespace sprout
