/*
 * Runs the hub's bottom tab bar. A tap passes the button's own unlock gate and then the feature
 * check, after which SwitchTo moves the marker, raises the chosen button, opens its screen and
 * closes the other main ones. The chosen button, its node and three tweens are the shared state;
 * the tweens are made in OnInitView and used without a null check, so that must run before any
 * switch. Hub events show or hide the bar through ApplyDownVisible, while view and quest events
 * refresh the locks and the reward mark.
 */
#include "home/panels/SwitchPanel.h"

#include "home/hub/EHubAttr.h"
#include "home/unlock/ButtonUnlockController.h"
#include "story/quests/FeatureUnlockFlow.h"
#include "story/quests/QuestManager.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {

namespace {

// The chosen tab rises to this height; the one left behind goes back to 0.
constexpr float RaisedTabY = 35;
constexpr Vec3 PressedMarkerScale{0.8f, 0.8f, 1};

// True when the mask shares a bit with the part: for a part of value 4, mask 6 gives true and mask
// 3 gives false.
bool Has(int mask, EHubAttr part) {
  return (mask & int(part)) != 0;
}

// The tweens carry Vec3, so z is filled with 0 here and dropped again by their callbacks.
Vec3 Anchored(const Node& node) {
  return Vec3(node.AnchoredPosition(), 0);
}

}  // namespace

void SwitchPanel::OnInitView() {
  _buttons = {HomeBtn, UpgradeBtn, BagBtn, QuestBtn, WenShiBtn};
  WireTab(HomeBtn, UIPanel::HomePanel);
  WireTab(UpgradeBtn, UIPanel::UpGradPanel);
  WireTab(BagBtn, UIPanel::BagPanel);
  WireTab(QuestBtn, UIPanel::QuestPanel);

  // The ends given to the move and button tweens here are placeholders, which SwitchTo replaces
  // before each start. The scale tween keeps the ends it gets here.
  const Ref<Node> marker = SelectTransform;
  _moveTween = BasilTween::Create(
      Callback<Vec3>(this, [marker](Vec3 at) { marker->SetAnchoredPosition({at.x, at.y}); }), Anchored(*marker),
      Anchored(*marker), BasilTweenOptions::Create(TweenType::Game, 0.35f, Ease::OutQuad));
  auto pulse = BasilTweenOptions::Create(TweenType::Game, 0.15f, Ease::OutCirc);
  pulse->IsBack = true;
  _scaleTween = BasilTween::Create(Callback<Vec3>(this, [marker](Vec3 scale) { marker->SetLocalScale(scale); }),
                                   marker->LocalScale(), PressedMarkerScale, pulse);
  // Looks the button up on each step instead of capturing it, so that one tween serves whichever
  // tab is current.
  _btnTween = BasilTween::Create(Callback<Vec3>(this,
                                                [this](Vec3 at) {
                                                  if (_currentButtonRect)
                                                    _currentButtonRect->SetAnchoredPosition({at.x, at.y});
                                                }),
                                 Vec3(0), Vec3(0), BasilTweenOptions::Create(TweenType::Game, 0.25f, Ease::OutBack));

  BindUIEvent(GameEventCode::SetHubAttr, &SwitchPanel::OnSetHubAttr);
  BindUIEvent(GameEventCode::OverlyHubAttr, &SwitchPanel::OnOverlyHubAttr);
  BindUIEvent(GameEventCode::Update_View, &SwitchPanel::OnUpdateView);
  BindUIEvent(GameEventCode::Quest_OnUpdate, &SwitchPanel::OnQuestRewardStateChanged);
  RefreshQuestRewardReminder();
}

// The panel name is captured as a view, not copied, so its text must outlive the listener; the
// callers pass UIPanel constants.
void SwitchPanel::WireTab(Ref<Button> button, std::string_view panelName) {
  UIManagerExtend::AddListener(button->Clicked,
                               {this, [this, button, panelName] { OnClick(panelName, button, false); }},
                               SeAudio::Gameplay_ShortBtn_03);
}

void SwitchPanel::OnOpenView(const SW_ViewData&) {
  RefreshButtonUnlockStates();
  RefreshQuestRewardReminder();
  SwitchTo(UIPanel::HomePanel, HomeBtn, /*immediate=*/true, /*closeSelf=*/false);
}

void SwitchPanel::OnClick(std::string_view panelName, Ref<Button> button, bool closeSelf) {
  const Ref<ButtonUnlockController> gate = button->GetComponent<ButtonUnlockController>();
  // A locked button answers the tap through its gate, and neither the feature check nor the switch
  // is reached.
  if (gate && !gate->IsUnlocked()) {
    gate->OnButtonClicked();
    return;
  }
  if (CanOpenPanel(panelName)) SwitchTo(panelName, button, /*immediate=*/false, closeSelf);
}

bool SwitchPanel::CanOpenPanel(std::string_view panelName) {
  if (panelName == UIPanel::QuestPanel) return CanOpenFeature("Comm");
  if (panelName == UIPanel::UpGradPanel) return CanOpenFeature("ProtocolUpgrade");
  if (panelName == UIPanel::BagPanel) return CanOpenFeature("CollectionRoom");
  // Home, like any name not listed above, has no feature to wait for.
  return true;
}

// Opens a tip when the answer is no, so asking has a visible effect and belongs to a player's
// action.
bool SwitchPanel::CanOpenFeature(std::string_view featureKey) {
  if (FeatureUnlockFlow::IsFeatureUnlocked(featureKey)) return true;
  UIManagerExtend::OpenPropTip(FeatureUnlockFlow::IsFeatureVisible(featureKey) ? "通信说明完成后开放" : "功能尚未开放");
  return false;
}

void SwitchPanel::SwitchTo(std::string_view panelName, Ref<Button> button, bool immediate, bool closeSelf) {
  Node& marker = *SelectTransform;
  const Ref<Node> parent = marker.Parent();
  // The button may have another parent than the marker, so its world position is brought into the
  // space of the marker's parent. Only x follows the button: for x 240 and a marker at y -10 the
  // target is (240, -10).
  const float x =
      parent ? parent->WorldToLocal(button->GetNode().WorldPosition()).x : button->GetNode().WorldPosition().x;
  const Vec3 target{x, marker.AnchoredPosition().y, 0};
  if (immediate) {
    // A slide still under way holds at the new place too.
    _moveTween->RefreshValue(target, target);
    marker.SetAnchoredPosition({target.x, target.y});
    marker.SetLocalScale(Vec3(1));
  } else {
    // Starts from where the marker stands now, so a tap during a slide goes on without a jump.
    _moveTween->RefreshValue(Anchored(marker), target);
    _moveTween->Start(0);
    _scaleTween->Start(0);
  }

  const Ref<Button> previous = _currentButton;
  // Must come before the fields change, while the rect is still that of the tab being left.
  // Tapping the same tab again lowers it too, and the raise then replays from 0.
  if (_currentButtonRect) _currentButtonRect->SetAnchoredPosition({_currentButtonRect->AnchoredPosition().x, 0});
  _currentButton = button;
  _currentButtonRect = button->GetNode();
  const Vec3 from = Anchored(*_currentButtonRect);
  // A button at (120, 0) rises to (120, 35), also when the switch is immediate.
  _btnTween->RefreshValue(from, Vec3(from.x, RaisedTabY, from.z));
  _btnTween->Start(0);

  // Tapping the tab already chosen replays the motion but opens and closes nothing.
  if (button != previous) OpenTargetAndCloseOthers(panelName);
  if (closeSelf) CloseView();
}

void SwitchPanel::RefreshButtonUnlockStates() {
  for (const Ref<Button>& button : _buttons) {
    // WenShiBtn is not marked Required, so an entry can be empty.
    if (!button) continue;
    if (const Ref<ButtonUnlockController> gate = button->GetComponent<ButtonUnlockController>()) {
      gate->RefreshUnlockState();
    }
  }
  RefreshQuestRewardReminder();
}

void SwitchPanel::RefreshQuestRewardReminder() {
  // While "Comm" is locked the mark stays hidden and the quests are not searched.
  questRewardGetRoot->SetActive(FeatureUnlockFlow::IsFeatureUnlocked("Comm") && HasClaimableQuestReward());
}

bool SwitchPanel::HasClaimableQuestReward() {
  for (const auto& quest : QuestManager::Instance()->GetQuestRuntimeDataArray(QuestType::None)) {
    if (quest && quest->State == QuestState::Completed) return true;
  }
  return false;
}

// Here the mask is the whole state: a mask without the DownHub bit hides the bar.
void SwitchPanel::OnSetHubAttr(const EventArg& arg) {
  const int mask = arg.GetNumber<int>(0);
  const bool visible = Has(mask, EHubAttr::DownHub);
  LogVisible(visible, mask);
  ApplyDownVisible(visible);
}

// Here the mask only names the parts to change: without the DownHub bit the bar stays as it is.
// With it, a second value of 0 or false hides the bar, and a missing one shows it.
void SwitchPanel::OnOverlyHubAttr(const EventArg& arg) {
  const int mask = arg.GetNumber<int>(0);
  if (!Has(mask, EHubAttr::DownHub)) return;
  // The second value comes as a flag from some senders and as a number from others.
  bool visible = true;
  if (arg.Is<bool>(1)) {
    visible = arg.GetValue<bool>(1);
  } else if (arg.IsNotNull(1)) {
    visible = arg.GetNumber<int>(1) != 0;
  }
  LogVisible(visible, mask);
  ApplyDownVisible(visible);
}

void SwitchPanel::LogVisible(bool visible, int mask) const {
  Log::Info("设置底部导航为: {} [{}]", visible ? "True" : "False", mask);
}

void SwitchPanel::ApplyDownVisible(bool visible) {
  if (SelectRoot->IsActiveSelf() == visible) return;
  // Ended rather than killed, because later switches start the same tweens again.
  if (!visible) {
    _moveTween->End();
    _scaleTween->End();
    _btnTween->End();
  }
  SelectRoot->SetActive(visible);
}

// The new screen opens before the old ones close.
void SwitchPanel::OpenTargetAndCloseOthers(std::string_view panelName) {
  UIManager::Instance()->OpenView(panelName);
  for (std::string_view other : _mainPanels) {
    if (other != panelName && UIManager::Instance()->IsOpenedView(other)) UIManager::Instance()->CloseView(other);
  }
}

void SwitchPanel::OnDestroyView() {
  _moveTween->Kill();
  _scaleTween->Kill();
  _btnTween->Kill();
}

}  // namespace sprout
