#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "collection/room/CollectionRoomOpenArgs.h"
#include "collection/room/CollectionRoomRuntimeData.h"
#include "collection/room/screens/InventoryGridView.h"
#include "engine/flow/Task.h"
#include "engine/system/DateTime.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "home/hub/EHubAttr.h"
#include "ui/tween/BasilAnim.h"
#include "ui/view/SW_AbstractModule.h"
#include "ui/widgets/buttons/QButton.h"

namespace sprout {

class CollectionRoomSocialHeaderView;
class CommonHubAttrSetter;

// The collection room: the cabinet as a grid, the selected plant in detail, and the owner's actions on it, each behind
// a confirmation. Opened with a CollectionRoomOpenArgs in visitor mode, it shows another player's room read-only, with
// a like button; with no parameters, the player's own.
class BagPanel : public SW_AbstractModule {
 public:
  static constexpr EHubAttr VisitorHubAttr = EHubAttr::None;
  static constexpr EHubAttr VisitorExitHubAttr = EHubAttr::FullNormal;
  static constexpr int SocialRecentLikeLimit = 20;
  static constexpr float VisitorSocialCheckIntervalSeconds = 10.0f;
  static constexpr int MaintenanceGoldCost = 5000;
  static constexpr float MaintenanceAddedSeconds = 86400.0f;
  static constexpr std::string_view LikeFailedText = "更新点赞状态失败，请稍后重试";

  // Whole hours, at least one; days when that is a whole number of them.
  static std::string DurationText(double seconds);
  // The banner for a like that did not go through; a status below 0 stands for no answer.
  static std::string LikeFailureText(int status, const std::string& errorMessage);
  // yyyymmdd of that local date.
  static int DayKeyOf(const DateTime& localTime);
  // The trusted clock's local time once the game clock runs, else the device's.
  static DateTime CurrentLocalTime();
  // Whether the likes of the visited room have started a new day since `dayKey` was taken.
  static bool IsResetMomentCome(const std::string& likeResetAt, int dayKey, const DateTime& now);

  const std::shared_ptr<CollectionRoomOpenArgs>& OpenArgs() const { return _openArgs; }
  const std::shared_ptr<CollectionRoomCellData>& CurrentSelection() const { return _currentSelection; }
  bool IsVisitorRefreshing() const { return _visitorRefreshing; }
  bool IsLikeBusy() const { return _likeBusy; }

  void UpdateDetailPanel(std::shared_ptr<CollectionRoomCellData> cell);
  void OnClickMaintenance();
  void OnClickClear();
  void OnExpandRequested();
  void OnClickVisitorClose();
  void OnClickLike();

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;
  void OnCloseView() override;
  void OnFocusActive() override;

 private:
  void BindHandlers();
  void UnbindHandlers();
  void OnRoomChanged();
  void RefreshHeaderInfo();
  void UpdateActionButtons();
  void ShowEmptyDetail();
  void SetDetailVisible(bool visible);
  void RefreshFreshness();
  void StartExpirationTicker();
  void StopExpirationTicker();
  void TickExpiration();
  Task<> ExpirationTickerLoop(int version);
  void ClearPicture();
  void ShowStandIn(const std::shared_ptr<PlantPropData>& prop);
  void ApplyVisitorHub();
  void RestoreHub();
  void StartMaintain();
  void StartRecover();
  Ref<Node> ContainerOf(const Ref<Label>& label) const;
  Ref<CollectionRoomSocialHeaderView> Header() const;

  bool IsOpen() const;
  bool IsVisitor() const;
  Task<> RefreshSocialInfo();
  void RefreshVisitorSocialInfo();
  Task<> RefreshVisitorSocialState(int version);
  Task<> RefreshVisitorSocialIfNeeded();
  bool IsVisitorResetMomentCome() const;
  Task<> VisitorSocialMonitorLoop(int monitorVersion);
  void StartVisitorMonitor();
  void StopVisitorMonitor();
  Task<> ToggleLike();

  Ref<Label> _panelTitle;
  Ref<Label> _cabinetText;
  Ref<Image> _attribute;
  Ref<Node> _propImage;
  Ref<Image> _standIn;
  Ref<BasilAnimBase> _propImageAnim;
  Ref<Label> _name;
  Ref<Label> _level;
  Ref<Label> _itemTime;
  Ref<Label> _putInTimeText;
  Ref<Label> _appearance;
  Ref<Label> _taste;
  Ref<Label> _quality;
  Ref<Label> _storage;
  Ref<Label> _nutrition;
  Ref<Label> _desc;
  Ref<Node> _top;
  Ref<Node> _time;
  Ref<Node> _wuwei;
  Ref<Node> _levelBg;
  // Holds the social header.
  Ref<Node> _socialHeaderView;
  Ref<QButton> _maintenanceBtn;
  Ref<Button> _clearBtn;
  Ref<Button> _visitorCloseBtn;
  Ref<InventoryGridView> _inventoryGridView;

  Ref<CommonHubAttrSetter> _hubSetter;
  EHubAttr _defaultHubAttr = EHubAttr::FullCurrency;
  std::shared_ptr<CollectionRoomOpenArgs> _openArgs = std::make_shared<CollectionRoomOpenArgs>();
  std::shared_ptr<CollectionRoomCellData> _currentSelection;
  int _tickerVersion = 0;
  bool _tickerRunning = false;
  bool _isOpen = false;
  // Counts the openings, so that an answer meant for an earlier one is known even when the screen is open again.
  int _openCount = 0;
  int _socialRefreshVersion = 0;
  int _monitorVersion = 0;
  bool _monitorRunning = false;
  bool _likeBusy = false;
  int _visitorSocialDayKey = 0;
  bool _visitorRefreshing = false;

  FIELDS_DERIVED(BagPanel, SW_AbstractModule, (_panelTitle, Required), (_cabinetText, Required), _attribute,
                 (_propImage, Required), _standIn, _propImageAnim, (_name, Required), (_level, Required),
                 (_itemTime, Required), (_putInTimeText, Required), (_appearance, Required), (_taste, Required),
                 (_quality, Required), (_storage, Required), (_nutrition, Required), (_desc, Required),
                 (_top, Required), (_time, Required), (_wuwei, Required), _levelBg, _socialHeaderView,
                 (_maintenanceBtn, Required), (_clearBtn, Required), _visitorCloseBtn, (_inventoryGridView, Required))
};

}  // namespace sprout
