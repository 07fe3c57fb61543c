/*
 * Runs the top bar: the currency counters, the research level, the feature buttons and the
 * particles that fly in with a reward. Events drive it: price events redraw counters and level,
 * mask events change which areas show, and reward events start a flight. A counter shows the
 * account's balance less the amount held in its TempDynamicData, so a granted sum appears as its
 * particles land. Each feature button is bound once with a gate that runs at the press, while its
 * visibility and lock mark are worked out again when level, mask or view change.
 */
#include "home/hub/UserInfoPanel.h"

#include <fmt/format.h>

#include "framework/settings/GameGlobalConfig.h"
#include "game/startup/account/Account.h"
#include "home/settings/QQGroupJumpHelper.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "story/quests/FeatureUnlockFlow.h"
#include "ui/cameras/CameraGroup.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"
#include "ui/view/helpers/UIKit.h"

namespace sprout {
namespace {

constexpr float CounterSeconds = 0.25f;
constexpr float IconPopScale = 1.25f;
constexpr float IconPopSeconds = 0.1f;
constexpr int PrewarmCount = 6;
// Far outside the screen, where a prewarmed shower shows nothing.
constexpr Vec2 PrewarmPosition{99999, 99999};
constexpr const char* LevelLockedTip = "研究所达到{0}级后开放";
// The child of a level-gated button that is shown while the institute is below its level.
constexpr std::string_view LockMarkName = "Lock";

// The tween is built once and replayed by Restart, shrinking the icon from 1.25 to its normal size
// in a tenth of a second. A missing icon gives no tween, which Restart accepts.
std::shared_ptr<BasilTween> MakeIconPop(const Ref<Node>& icon) {
  if (!icon) return nullptr;
  Node* node = icon.Get();
  return BasilTween::Create(Callback<float>(node, [node](float scale) { node->SetLocalScale(Vec3(scale)); }),
                            IconPopScale, 1.0f,
                            BasilTweenOptions::Create(TweenType::Game, IconPopSeconds, BasilEaseMethod::OutSine));
}

void Restart(const std::shared_ptr<BasilTween>& tween) {
  if (tween) tween->Start(0);
}

// Item 1 of OverlyHubAttr comes as a number from some senders and as a flag from others.
bool ReadEnable(const EventArg& event) {
  // A missing or null item means switch on, so a sender may give the mask alone.
  if (event.Count() < 2 || !event[1].IsNotNull()) return true;
  if (event[1].Is<bool>()) return event[1].Get<bool>();
  return event[1].GetNumber<int>() != 0;
}

EHubAttr ReadMask(const EventArg& event) {
  if (event.Count() < 1) return EHubAttr::None;
  return EHubAttr(event[0].GetNumber<int>());
}

}  // namespace

void UserInfoPanel::OnInitView() {
  _uiCamera = CameraGroup::GetCamera(CameraType::Ui);
  _rectTransform = ViewRectTransform();
  imgLoader = std::make_shared<WebImgLoader>();
  _moneyIconTween = MakeIconPop(MoneyRect);
  _pointIconTween = MakeIconPop(PointRect);
  const Ref<Node> activeParent = GoldParticleTemplate->GetNode().Parent();
  _goldEffectPool.InitPool(GoldParticleTemplate, _rectTransform, activeParent);
  _pointEffectPool.InitPool(PointParticleTemplate, _rectTransform, activeParent);

  BindUIEvent(GameEventCode::Update_Price, [this](const EventArg&) { RefreshMoney(); });
  // Harmless to run at each price change: the buttons are gone through again only when the true
  // level has moved.
  BindUIEvent(GameEventCode::Update_Price, [this](const EventArg&) { RefreshUserLevel(); });
  BindUIEvent(GameEventCode::Update_Price, [this](const EventArg&) { RefreshPoint(); });
  BindUIEvent(GameEventCode::Update_View, &UserInfoPanel::OnUpdateView);
  BindUIEvent(GameEventCode::AddGoldByAnim, &UserInfoPanel::PlayGoldRewardEffect);
  BindUIEvent(GameEventCode::AddRpByAnim, &UserInfoPanel::PlayRpRewardEffect);
  BindUIEvent(GameEventCode::SetHubAttr, &UserInfoPanel::OnSetHubAttr);
  BindUIEvent(GameEventCode::OverlyHubAttr, &UserInfoPanel::OnOverlyHubAttr);
  InitHeatHub();

  BindUIButton(AddMoney, &UserInfoPanel::OnAddMoney);
  BindUIButton(AddPoint, &UserInfoPanel::OnAddPoint);
  // With no gate and no unlock level, these three open whenever the panel is interactive and get
  // no lock mark.
  BindFeature(SettingBtn, UIPanel::SettingPanel, SeAudio::Gameplay_MechBtn_01, {});
  BindFeature(UserBtn, UIPanel::UserPanel, SeAudio::Gameplay_MechBtn_01, {});
  BindFeature(ArchiveBtn, UIPanel::AchievementPanel, SeAudio::Gameplay_MechBtn_01, {});
  // The level goes in twice: the gate checks it at the press, and the last argument drives the
  // lock mark. Change both together, or the mark and the gate disagree.
  BindFeature(
      ShopBtn, UIPanel::ShopPanel, SeAudio::Gameplay_MechBtn_01, [] { return CanOpenLevelEntry(ShopUnlockLevel); },
      ShopUnlockLevel);
  // The feature key must be the one that the button's visibility is worked out with, since
  // CanOpenLevelFeature picks its tip by the same test.
  BindFeature(
      HeatBtn, UIPanel::HeatPanel, SeAudio::Gameplay_MechBtn_02,
      [] { return CanOpenLevelFeature("HeatEngine", HeatEngineUnlockLevel); }, HeatEngineUnlockLevel);
  BindFeature(
      AdBtn, UIPanel::AdvertisementPanel, SeAudio::Gameplay_MechBtn_02, [] { return CanOpenAdActivity(); },
      AdActivityUnlockLevel);
  BindFeature(SignBtn, UIPanel::SignPanel, SeAudio::Gameplay_MechBtn_01, [] { return CanOpenSign(); }, SignUnlockLevel);
  BindFeature(
      IllBtn, UIPanel::IllustratedPanel, SeAudio::Gameplay_MechBtn_01,
      [] { return CanOpenLevelFeature("Illustrated", IllustratedUnlockLevel); }, IllustratedUnlockLevel);
  BindFeature(
      RankingBtn, UIPanel::RankingPanel, SeAudio::Gameplay_MechBtn_01,
      [] { return CanOpenLevelFeature("Rank", RankingUnlockLevel); }, RankingUnlockLevel);
  BindFeature(
      AFKBtn, UIPanel::AFKMainPanel, SeAudio::Gameplay_MechBtn_01,
      [] { return CanOpenLevelFeature("AFK", AFKUnlockLevel); }, AFKUnlockLevel);
  // The group can be joined whatever the mask.
  BindUIButton(QQBtn, &UserInfoPanel::OnQQBtn, SeAudio::Gameplay_MechBtn_01);
}

// Binds a button to a panel. The gate is asked at each press rather than here, so a level gained
// while the bar is open counts at once. The handler keeps panel as a view, so its text must
// outlive the binding; the UIPanel names passed in OnInitView serve for that.
void UserInfoPanel::BindFeature(Ref<Button> button, std::string_view panel, SeAudio sound, std::function<bool()> gate,
                                int unlockLevel) {
  if (!button) return;
  if (unlockLevel > 0) _levelGatedButtons.push_back({button, unlockLevel});
  BindUIButton(
      button,
      [this, panel, gate = std::move(gate)] {
        if (!IsInteractive()) return;
        if (gate && !gate()) return;
        UIManager::Instance()->OpenView(panel);
      },
      sound);
}

void UserInfoPanel::OnOpenView(const SW_ViewData&) {
  const Account& account = *Account::Instance();
  if (!account.UserAvatar.empty() && Avatar) {
    imgLoader->LoadTexture(account.UserAvatar, {this, [this](std::shared_ptr<Texture> texture) {
                                                  // A null texture leaves the picture that is already
                                                  // there.
                                                  if (texture) Avatar->SetTexture(std::move(texture));
                                                }});
  }
  RefreshAllViews();
  RefreshHeatHub();
  // Not awaited, so the bar opens without waiting for the particles.
  PrewarmPoolsAsync();
}

// The icon tweens are left alone here, because OnInitView builds them and OnOpenView does not;
// OnDestroyView kills them.
void UserInfoPanel::OnCloseView() {
  if (imgLoader) imgLoader->Cancel();
  StopStarPulseLoop();
}

void UserInfoPanel::OnDestroyView() {
  StopStarPulseLoop();
  _heatTextTween.Kill();
  if (_moneyIconTween) _moneyIconTween->Kill();
  if (_pointIconTween) _pointIconTween->Kill();
  if (imgLoader) imgLoader->Cancel();
}

Task<> UserInfoPanel::PrewarmPoolsAsync() {
  if (_hasPrewarmedUiParticle) co_return;
  // Set before the first wait, so that opening the bar again during the prewarming does not start
  // a second run.
  _hasPrewarmedUiParticle = true;
  co_await PrewarmPool(&_goldEffectPool, PrewarmCount);
  co_await PrewarmPool(&_pointEffectPool, PrewarmCount);
  // A null pool makes PrewarmPool return at once, which skips the effects this bar does not have.
  co_await PrewarmPool(_hasStarEffectPool ? &_starEffectPool : nullptr, 1);
  co_await PrewarmPool(_hasHeatEffectPool ? &_heatEffectPool : nullptr, 1);
}

// Plays count effects one after another out of sight, giving each back to the pool before the next
// is taken.
Task<> UserInfoPanel::PrewarmPool(Pool* pool, int count) {
  if (!pool || count < 1) co_return;
  for (int step = 0; step < count; ++step) {
    const Ref<FlyingParticleItem> effect = pool->Create(pool->FreePrent);
    if (!effect) co_return;
    effect->GetNode().SetAnchoredPosition(PrewarmPosition);
    try {
      co_await effect->PrewarmOnceAsync();
    } catch (...) {
      // A failure is logged and goes no further, so the effect still returns to its pool and the
      // remaining steps run.
      Log::Exception("[UserInfoPanel] prewarming a fly-in", std::current_exception());
    }
    // Checked again because the effect may have been destroyed during the wait.
    if (effect) pool->Destroy(effect);
  }
}

void UserInfoPanel::RefreshAllViews() {
  Name->SetText(Account::Instance()->UserName);
  RefreshMoney();
  RefreshPoint();
  RefreshUserLevel();
  RefreshAdBtnVisibility();
  RefreshFeatureButtonVisibility();
  RefreshActivityRedPoints();
  RefreshButtonLayouts();
}

// Holding or releasing an amount does not move the counter by itself; whoever changes
// _moneyDynamicData must call this afterwards.
void UserInfoPanel::RefreshMoney() {
  const int64_t shown = Account::Instance()->AccountGameData->GoldCurrency() - _moneyDynamicData.TotalValue;
  Money->ToNumber(float(shown), CounterSeconds);
}

void UserInfoPanel::RefreshPoint() {
  const int64_t shown = Account::Instance()->AccountGameData->PointCurrency() - _pointDynamicData.TotalValue;
  Point->ToNumber(float(shown), CounterSeconds);
}

void UserInfoPanel::RefreshUserLevel() {
  const InstituteDisplayInfo info = ResearchInstituteMgr::Instance()->GetInfo();
  Level->SetText(std::to_string(info.DisplayLevel));
  // The text follows DisplayLevel and is set every time, while the buttons depend on TrueLevel, so
  // they are refreshed only when that one differs from the last seen.
  if (info.TrueLevel == _lastResearchLevel) return;
  _lastResearchLevel = info.TrueLevel;
  RefreshAdBtnVisibility();
  RefreshFeatureButtonVisibility();
}

void UserInfoPanel::OnUpdateView(const EventArg&) {
  RefreshAdBtnVisibility();
  RefreshFeatureButtonVisibility();
}

void UserInfoPanel::SetButtonVisible(const Ref<Button>& button, bool visible) {
  if (button) button->GetNode().SetActive(visible);
}

// The button shows from true level 3 until the activity is completed. Whether a press opens it is
// a separate question, which CanOpenAdActivity answers with AdActivityUnlockLevel.
void UserInfoPanel::RefreshAdBtnVisibility() {
  const bool completed = Account::Instance()->AccountGameData->IsActivityCompleted(ActivityType::CornSeedUnlock);
  SetButtonVisible(AdBtn, GetResearchLevel() >= 3 && !completed);
  // The red points come after the button's visibility, because a point shows only if its button is
  // active in the hierarchy. The layouts come last, once it is settled which buttons take up room.
  RefreshActivityRedPoints();
  RefreshButtonLayouts();
}

void UserInfoPanel::RefreshFeatureButtonVisibility() {
  const bool hasLevel = GetResearchLevel() > 0;
  // Shop and sign-in appear from level 1, whatever their unlock levels; until those are reached
  // the lock mark tells the player.
  SetButtonVisible(ShopBtn, hasLevel);
  SetButtonVisible(SignBtn, hasLevel);
  RefreshHeatButtonVisibility();
  SetButtonVisible(RankingBtn, IsLevelFeatureVisible("Rank", RankingUnlockLevel));
  SetButtonVisible(IllBtn, IsLevelFeatureVisible("Illustrated", IllustratedUnlockLevel));
  SetButtonVisible(AFKBtn, IsLevelFeatureVisible("AFK", AFKUnlockLevel));
  RefreshLockMarks();
  RefreshActivityRedPoints();
  RefreshButtonLayouts();
}

void UserInfoPanel::RefreshLockMarks() {
  const int level = GetResearchLevel();
  for (const LevelGatedButton& gated : _levelGatedButtons) {
    if (!gated.Target) continue;
    if (const Ref<Node> mark = gated.Target->GetNode().FindDescendant(LockMarkName)) {
      // The reverse of the test in CanOpenLevelEntry and CanOpenLevelFeature: with an unlock level
      // of 4, level 3 shows the mark and refuses the press, level 4 hides it and lets the press
      // through.
      mark->SetActive(level < gated.UnlockLevel);
    }
  }
}

// The one feature button here that also depends on the mask, which is why a mask event has to
// refresh the buttons too. Without a TopHubVisibility the level alone decides.
void UserInfoPanel::RefreshHeatButtonVisibility() {
  SetButtonVisible(HeatBtn, IsLevelFeatureVisible("HeatEngine", HeatEngineUnlockLevel) &&
                                (!TopHubVisibility || TopHubVisibility->HasAttr(EHubAttr::Heat)));
}

void UserInfoPanel::RefreshActivityRedPoints() {
  for (const Ref<UserInfoActivityRedPoint>& point : ActivityRedPoints) {
    if (point) point->Refresh();
  }
}

void UserInfoPanel::RefreshButtonLayouts() {
  RefreshLeftButtonLayout();
  RefreshRightButtonLayout();
}

void UserInfoPanel::RefreshLeftButtonLayout() {
  if (LeftButtonLayout) LeftButtonLayout->RequestLayout();
}

void UserInfoPanel::RefreshRightButtonLayout() {
  if (RightButtonLayout) RightButtonLayout->RequestLayout();
}

void UserInfoPanel::OnSetHubAttr(const EventArg& event) {
  // The mask must change first: the refreshes below read it for the heat button, and the red
  // points read which areas are active.
  TopHubVisibility->SetMask(ReadMask(event));
  RefreshAdBtnVisibility();
  RefreshFeatureButtonVisibility();
}

void UserInfoPanel::OnOverlyHubAttr(const EventArg& event) {
  TopHubVisibility->Overly(ReadMask(event), ReadEnable(event));
  RefreshAdBtnVisibility();
  RefreshFeatureButtonVisibility();
}

int UserInfoPanel::GetResearchLevel() {
  return ResearchInstituteMgr::Instance()->GetInfo().TrueLevel;
}

// A feature is previewed some levels before it unlocks, but not at level 0. If the offset were 2,
// a feature of level 5 would show from level 3, and one of level 2 from level 1 instead of 0.
bool UserInfoPanel::IsResearchLevelPreviewVisible(int level) {
  return GetResearchLevel() >= std::max(level - LeftButtonPreviewLevelOffset, 1);
}

// Either the unlock flow or the level is enough.
bool UserInfoPanel::IsLevelFeatureVisible(std::string_view featureKey, int level) {
  return FeatureUnlockFlow::IsFeatureVisible(featureKey) || IsResearchLevelPreviewVisible(level);
}

bool UserInfoPanel::CanOpenLevelEntry(int level) {
  if (GetResearchLevel() >= level) return true;
  UIManagerExtend::OpenPropTip(fmt::format(fmt::runtime(LevelLockedTip), level));
  return false;
}

// Differs from CanOpenLevelEntry in the tip: the required level is named only if the feature is
// already visible, otherwise the player just hears that it is not open yet.
bool UserInfoPanel::CanOpenLevelFeature(std::string_view featureKey, int level) {
  if (GetResearchLevel() >= level) return true;
  UIManagerExtend::OpenPropTip(IsLevelFeatureVisible(featureKey, level)
                                   ? fmt::format(fmt::runtime(LevelLockedTip), level)
                                   : std::string("功能尚未开放"));
  return false;
}

bool UserInfoPanel::CanOpenAdActivity() {
  // The level is checked first and shows its own tip, so a refused press brings up one tip, not
  // two.
  if (!CanOpenLevelEntry(AdActivityUnlockLevel)) return false;
  if (!Account::Instance()->AccountGameData->IsActivityCompleted(ActivityType::CornSeedUnlock)) return true;
  UIManagerExtend::OpenPropTip("活动已完成");
  return false;
}

// Sends an event that this panel itself handles, so the press takes the whole reward path: the
// amount is held, granted and flown in from the button. The banner shows, as the event has no
// third item.
void UserInfoPanel::OnAddMoney() {
  EventManager::Instance()->SendEvent(GameEventCode::AddGoldByAnim, AddButtonAmount,
                                      UIKit::GetUIScreenPos(AddMoney->GetNode(), _uiCamera));
}

void UserInfoPanel::OnAddPoint() {
  EventManager::Instance()->SendEvent(GameEventCode::AddRpByAnim, AddButtonAmount,
                                      UIKit::GetUIScreenPos(AddPoint->GetNode(), _uiCamera));
}

std::string UserInfoPanel::QQGroupKey() {
  const std::shared_ptr<GameGlobalConfig> settings = GameGlobalConfig::Instance();
  return settings ? settings->QQGroupKey : std::string();
}

void UserInfoPanel::OnQQBtn() {
  QQGroupJumpHelper::OpenAsync("[UserInfoPanel]", QQGroupKey(), ViewConnector);
}

void UserInfoPanel::PlayGoldRewardEffect(const EventArg& event) {
  // A std::exception from reading the event or starting the flight ends here as a log entry and
  // does not reach the sender.
  try {
    PlayRewardEffect(event, true);
  } catch (const std::exception& failure) {
    Log::Error("[UserInfoPanel] Gold Effect Error: {}\n + {}", failure.what(), failure.what());
  }
}

void UserInfoPanel::PlayRpRewardEffect(const EventArg& event) {
  try {
    PlayRewardEffect(event, false);
  } catch (const std::exception& failure) {
    Log::Error("[UserInfoPanel] RP Effect Error: {}", failure.what());
  }
}

// The event's items are the amount, the start on the screen, whether to show the banner (yes by
// default), effect only and hold only (both no by default). The first two are read in every mode,
// so even a hold must bring a position. Hold only wins if both modes are set.
void UserInfoPanel::PlayRewardEffect(const EventArg& event, bool isGold) {
  const int64_t amount = event[0].GetNumber<int>();
  const Vec2 start = event[1].Get<Vec2>();
  const bool showBanner = event.Count() > 2 && event[2].IsNotNull() ? event[2].Get<bool>() : true;
  const bool effectOnly = event.Count() > 3 && event[3].IsNotNull() && event[3].Get<bool>();
  const bool holdOnly = event.Count() > 4 && event[4].IsNotNull() && event[4].Get<bool>();
  TempDynamicData& held = isGold ? _moneyDynamicData : _pointDynamicData;
  if (holdOnly) {
    // The sign picks the direction: 100 hides that much from the counter, and -100 gives it back,
    // with the held total stopping at zero.
    if (amount < 0) {
      held.Release(-amount);
    } else {
      held.Hold(amount);
    }
    isGold ? RefreshMoney() : RefreshPoint();
    return;
  }
  if (effectOnly) {
    isGold ? PlayGoldRewardEffectOnly(amount, start) : PlayRpRewardEffectOnly(amount, start);
    return;
  }
  // Held before it is granted, so that a counter refreshed by the grant does not jump ahead of the
  // particles. With a balance of 1000 and a reward of 50, the balance becomes 1050 and the counter
  // stays at 1000 until the landing.
  held.Enqueue(amount);
  EventManager::Instance()->SendEvent(isGold ? GameEventCode::AddGold : GameEventCode::AddRP, int(amount), showBanner);
  PlayRewardEffectOnly(amount, start, isGold, true);
}

// The granted flag tells the landing how the amount was held: PlayRewardEffect enqueues what it
// grants, while an amount not granted here has no entry in the queue.
void UserInfoPanel::PlayRewardEffectOnly(int64_t amount, Vec2 startScreenPos, bool isGold, bool granted) {
  const RewardParticlePlan plan = CurrencyRewardParticleHelper::BuildPlan(amount, isGold);
  const Ref<Node> target = isGold ? MoneyRect : PointRect;
  const std::shared_ptr<BasilTween> pop = isGold ? _moneyIconTween : _pointIconTween;
  const auto spawn = [this](Pool& pool, Vec2 screenPos, float scale) { return SpawnEffect(pool, screenPos, scale); };
  CurrencyRewardParticleHelper::PlayByPlan(plan, isGold ? _goldEffectPool : _pointEffectPool, startScreenPos,
                                           target->WorldPosition(), spawn, {this, [pop] { Restart(pop); }},
                                           {this, [this, amount, isGold, granted] {
                                              TempDynamicData& held = isGold ? _moneyDynamicData : _pointDynamicData;
                                              if (granted) {
                                                // If 30 and then 50 are queued and the 50 lands
                                                // first, this takes off 30, leaving 50 held; the
                                                // second landing brings the total to 0.
                                                held.Dequeue();
                                              } else {
                                                // Taken off by value, since a Dequeue would remove
                                                // the entry of some other flight.
                                                held.Release(amount);
                                              }
                                              isGold ? RefreshMoney() : RefreshPoint();
                                            }});
}

Ref<FlyingParticleItem> UserInfoPanel::SpawnEffect(Pool& pool, Vec2 screenPos, float scale) {
  const Ref<FlyingParticleItem> effect = pool.Create();
  if (!effect) return nullptr;
  // Scale, position and order are set at every spawn, because a pooled effect may still have those
  // of its last flight. As the last sibling it is drawn over the others.
  effect->SetVisualScale(scale);
  effect->GetNode().SetAnchoredPosition(UIKit::ScreenPosToRectLocalPos(screenPos, *_rectTransform, _uiCamera));
  effect->GetNode().SetAsLastSibling();
  return effect;
}

}  // namespace sprout
