#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/flow/Cancellation.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "framework/http/WebImgLoader.h"
#include "home/hub/CurrencyRewardParticleHelper.h"
#include "home/hub/HubAttrVisibilityController.h"
#include "home/hub/TempDynamicData.h"
#include "home/hub/UserInfoActivityRedPoint.h"
#include "ui/tween/BasilTween.h"
#include "ui/view/SW_AbstractModule.h"
#include "ui/widgets/placing/SampleLayouts.h"
#include "ui/widgets/texts/TextNumber.h"

namespace sprout {

// The hub's top bar: the player, the two currencies, and the two columns of feature buttons. It alone hears the
// animated currency events; it grants at once and holds the counter back until the particles land.
class UserInfoPanel : public SW_AbstractModule {
 public:
  static constexpr int LeftButtonPreviewLevelOffset = 1;
  static constexpr int ShopUnlockLevel = 2;
  static constexpr int SignUnlockLevel = 2;
  static constexpr int AdActivityUnlockLevel = 4;
  static constexpr int HeatEngineUnlockLevel = 6;
  static constexpr int RankingUnlockLevel = 7;
  static constexpr int IllustratedUnlockLevel = 8;
  static constexpr int AFKUnlockLevel = 11;
  static constexpr int AddButtonAmount = 10000;

  const TempDynamicData& MoneyDynamicData() const { return _moneyDynamicData; }
  const TempDynamicData& PointDynamicData() const { return _pointDynamicData; }

  void RefreshAllViews();
  void RefreshMoney();
  void RefreshPoint();
  void RefreshUserLevel();
  void RefreshAdBtnVisibility();
  void RefreshFeatureButtonVisibility();
  void RefreshHeatButtonVisibility();
  // Shows the lock mark of each level-gated button exactly while the institute is below the button's level, so that a
  // player sees which ones will refuse before tapping them.
  void RefreshLockMarks();
  void RefreshActivityRedPoints();
  void RefreshButtonLayouts();
  void RefreshLeftButtonLayout();
  void RefreshRightButtonLayout();

  static int GetResearchLevel();
  static bool IsResearchLevelUnlocked(int level) { return GetResearchLevel() >= level; }
  static bool IsResearchLevelPreviewVisible(int level);
  static bool IsLevelFeatureVisible(std::string_view featureKey, int level);
  static bool CanOpenLevelEntry(int level);
  static bool CanOpenLevelFeature(std::string_view featureKey, int level);
  static bool CanOpenAdActivity();
  static bool CanOpenSign() { return CanOpenLevelEntry(SignUnlockLevel); }
  // The players' QQ group, from the settings.
  static std::string QQGroupKey();

  // The heat gauge on the right of the bar. It shows the engine's heat and stars less what their senders hold back
  // until the fly-ins that show them land; the senders have written the record already.
  int ShownHeat() const;
  int ShownStars() const;
  int HeldHeat() const { return _heldHeat; }
  int HeldStars() const { return _heldStars; }
  void RefreshHeatHub();
  void UpdateHeatMaterial(float rate);
  void UpdateCooldownDisplay();
  // "1h 02m" from an hour, else "2m 05s".
  static std::string FormatCooldown(float seconds);
  void RefreshHeatStars();
  void SyncStarPulseLoop(int displayCount);
  void StopStarPulseLoop();
  void ApplyHeatGain(int heat, bool skipOverflowGrant, int preGrantedGoldReward, int preGrantedRpReward);
  void AnimateHeatHub(int fromHeat, int toHeat);
  int StarPendingCount() const { return _starPendingCount; }
  bool IsStarPulseLoopRunning() const { return _starPulseLoopCts != nullptr; }

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& data) override;
  void OnCloseView() override;
  void OnDestroyView() override;

 private:
  using Pool = CurrencyRewardParticleHelper::Pool;

  void OnUpdateView(const EventArg&);
  void OnSetHubAttr(const EventArg& event);
  void OnOverlyHubAttr(const EventArg& event);
  void PlayGoldRewardEffect(const EventArg& event);
  void PlayRpRewardEffect(const EventArg& event);
  // One of the two currencies' fly-ins, from an AddGoldByAnim or AddRpByAnim.
  void PlayRewardEffect(const EventArg& event, bool isGold);
  void PlayRewardEffectOnly(int64_t amount, Vec2 startScreenPos, bool isGold, bool granted);
  // The caller has put the amount on hold already.
  void PlayGoldRewardEffectOnly(int64_t amount, Vec2 startScreenPos) {
    PlayRewardEffectOnly(amount, startScreenPos, true, false);
  }
  void PlayRpRewardEffectOnly(int64_t amount, Vec2 startScreenPos) {
    PlayRewardEffectOnly(amount, startScreenPos, false, false);
  }
  Ref<FlyingParticleItem> SpawnEffect(Pool& pool, Vec2 screenPos, float scale);
  void InitHeatHub();
  void PlayHeatRewardEffect(const EventArg& event);
  void PlayStarRewardEffect(const EventArg& event);
  void OnLotteryReadyFeedback(const EventArg& event);
  void OnStarLanded();
  // A star shown: one less held, and the lottery called when it is the fifth.
  void LandStar();
  void CallLotteryIfFull();
  void ShowHeatOverflowConversionText(Vec2 screenPos, int goldReward, int rpReward);
  void HoldPreGrantedOverflowReward(int goldReward, int rpReward);
  Ref<Node> HeatTarget() const;
  Task<> RunStarPulseLoopAsync(CancellationToken token);
  Task<> PlayStarPulseOnceAsync(CancellationToken token);
  void ResetStarSlotScale();
  Task<> LeanRestore(Ref<Node> rectangle);
  Task<> PrewarmPoolsAsync();
  Task<> PrewarmPool(Pool* pool, int count);
  void OnAddMoney();
  void OnAddPoint();
  void OnQQBtn();
  // A feature button that works only while the right buttons are on. One with an unlock level shows its lock mark below
  // that level.
  void BindFeature(Ref<Button> button, std::string_view panel, SeAudio sound, std::function<bool()> gate,
                   int unlockLevel = 0);
  bool IsInteractive() const { return !TopHubVisibility || !TopHubVisibility->IsTopButtonLocked(); }
  void SetButtonVisible(const Ref<Button>& button, bool visible);

  Ref<TextNumber> Money;
  Ref<TextNumber> Point;
  Ref<Label> Name;
  Ref<Label> Level;
  Ref<Image> Avatar;
  Ref<Node> MoneyRect;
  Ref<Node> PointRect;
  Ref<Button> AddMoney;
  Ref<Button> AddPoint;
  Ref<Button> SettingBtn;
  Ref<Button> UserBtn;
  Ref<Button> ArchiveBtn;
  Ref<Button> ShopBtn;
  Ref<Button> HeatBtn;
  Ref<Button> AdBtn;
  Ref<Button> SignBtn;
  Ref<Button> IllBtn;
  Ref<Button> RankingBtn;
  Ref<Button> AFKBtn;
  Ref<Button> QQBtn;
  Ref<SampleVerticalLayout> LeftButtonLayout;
  Ref<SampleVerticalLayout> RightButtonLayout;
  std::vector<Ref<UserInfoActivityRedPoint>> ActivityRedPoints;
  Ref<FlyingParticleItem> GoldParticleTemplate;
  Ref<FlyingParticleItem> PointParticleTemplate;
  Ref<HubAttrVisibilityController> TopHubVisibility;
  Ref<Image> HeatProgressBar;
  std::vector<Ref<Image>> StarSlots;
  std::shared_ptr<Sprite> StarEmpty;
  std::shared_ptr<Sprite> StarFilled;
  Ref<Label> HeatValueText;
  Ref<Node> CooldownIndicator;
  Ref<Label> CooldownText;
  float StarPulseLoopInterval = 1.25f;
  float StarPulseScale = 1.35f;
  float StarPulseStepDelay = 0.06f;
  Ref<FlyingParticleItem> StarParticleTemplate;
  Ref<FlyingParticleItem> HeatParticleTemplate;
  Ref<Node> HeatTargetRect;

  Ref<Camera> _uiCamera;
  Ref<Node> _rectTransform;
  std::shared_ptr<WebImgLoader> imgLoader;
  std::shared_ptr<BasilTween> _moneyIconTween;
  std::shared_ptr<BasilTween> _pointIconTween;
  Pool _goldEffectPool;
  Pool _pointEffectPool;
  bool _hasPrewarmedUiParticle = false;
  TempDynamicData _moneyDynamicData;
  TempDynamicData _pointDynamicData;
  int _lastResearchLevel = -1;
  struct LevelGatedButton {
    Ref<Button> Target;
    int UnlockLevel = 0;
  };
  std::vector<LevelGatedButton> _levelGatedButtons;
  // Made only when their templates are set.
  Pool _starEffectPool;
  Pool _heatEffectPool;
  bool _hasStarEffectPool = false;
  bool _hasHeatEffectPool = false;
  int _starPendingCount = 0;
  int _heldHeat = 0;
  int _heldStars = 0;
  Tween _heatTextTween;
  std::shared_ptr<CancellationSource> _starPulseLoopCts;
  int _starPulseDisplayCount = 0;
  bool _heatMaterialIsOwn = false;

  FIELDS_DERIVED(UserInfoPanel, SW_AbstractModule, (Money, Required), (Point, Required), (Name, Required),
                 (Level, Required), Avatar, (MoneyRect, Required), (PointRect, Required), AddMoney, AddPoint,
                 SettingBtn, UserBtn, ArchiveBtn, ShopBtn, HeatBtn, AdBtn, SignBtn, IllBtn, RankingBtn, AFKBtn, QQBtn,
                 LeftButtonLayout, RightButtonLayout, ActivityRedPoints, (GoldParticleTemplate, Required),
                 (PointParticleTemplate, Required), (TopHubVisibility, Required), HeatProgressBar, StarSlots, StarEmpty,
                 StarFilled, HeatValueText, CooldownIndicator, CooldownText, StarPulseLoopInterval, StarPulseScale,
                 StarPulseStepDelay, StarParticleTemplate, HeatParticleTemplate, HeatTargetRect)
};

}  // namespace sprout
