/*
 * Runs the collection room screen for its owner or for a visitor, with IsVisitor choosing between
 * them. Opening binds events, fills the header, hands the arguments to the grid and asks the cloud
 * for likes; the grid then reports selections to UpdateDetailPanel. Four counters guard the
 * asynchronous work: _openCount for the opening, _socialRefreshVersion for the latest social
 * request, _tickerVersion and _monitorVersion for the two loops. A coroutine notes its number
 * before it waits and drops its work once that number has moved on. Closing stops the loops,
 * clears the busy flags and detaches the events.
 */
#include "collection/room/screens/BagPanel.h"

#include <cmath>
#include <exception>

#include "collection/inventory/PropData.h"
#include "collection/room/CollectionRoomCloudService.h"
#include "collection/room/CollectionRoomCloudTypes.h"
#include "collection/room/CollectionRoomService.h"
#include "collection/room/screens/BagItem.h"
#include "collection/room/screens/CollectionRoomSocialHeaderView.h"
#include "engine/core/Log.h"
#include "engine/flow/Waits.h"
#include "engine/system/Clock.h"
#include "framework/text/NumberShowText.h"
#include "game/startup/assets/SpriteCacheManager.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "game/startup/clock/OfflineMgr.h"
#include "game/startup/clock/OfflineTimeLoader.h"
#include "home/hub/CommonHubAttrSetter.h"
#include "plants/appearance/RenderSystem.h"
#include "story/quests/MainQuestVarKeys.h"
#include "story/quests/QuestManager.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

constexpr float PictureScale = 0.6f;

void Play(SeAudio sound) {
  AudioManagerExpend::PlaySoundEffect(sound);
}

// Accepts a null node, so that optional parts of the layout need no test at each call.
void SetShown(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

// A template because the refresh and the like are answered with different types that share these
// members. The visit count is left out: the refresh copies it separately, and a like leaves it as
// it was.
template <class Result>
void CopySocial(CollectionRoomOpenArgs& args, const Result& result) {
  // From here on RefreshVisitorSocialInfo draws the counts instead of the empty header.
  args.HasSocialData = true;
  args.LikeCount = result.LikeCount;
  args.TodayLikeCount = result.TodayLikeCount;
  args.LikedByMe = result.LikedByMe;
  args.LikeResetAt = result.LikeResetAt;
  args.RecentLikes = result.RecentLikes;
}

}  // namespace

// ---- Pure rules

std::string BagPanel::DurationText(double seconds) {
  // Part hours are dropped, but the result is at least one hour: 1800 seconds read "1小时".
  const int64_t hours = std::max<int64_t>(1, int64_t(std::floor(seconds / 3600)));
  // Days are used only when they come out even: 90000 seconds are 25 hours and read "25小时", while
  // 172800 are 48 hours and read "2天".
  if (hours < 24 || hours % 24 != 0) return fmt::format("{}小时", hours);
  return fmt::format("{}天", hours / 24);
}

std::string BagPanel::LikeFailureText(int status, const std::string& errorMessage) {
  switch (status) {
    case int(CollectionRoomCloudSocialStatus::CloudNotConfigured):
      return "当前环境未开启收藏室社交功能";
    case int(CollectionRoomCloudSocialStatus::AuthUnavailable):
      return "当前云端会话不可用，请稍后重试";
    case int(CollectionRoomCloudSocialStatus::InvalidTarget):
      return "当前收藏室缺少有效玩家标识";
    case int(CollectionRoomCloudSocialStatus::SelfTarget):
      return "不能给自己的收藏室点赞";
    default:
      // A negative status means that there was no answer at all; ToggleLike passes -1 for it and
      // gets the general text. Any other status that is not listed shows the service's own message
      // if it has one.
      if (status >= 0 && !errorMessage.empty()) return errorMessage;
      return std::string(LikeFailedText);
  }
}

// Makes one number per calendar day, so 5 March 2031 gives 20310305. The 0 that OnCloseView stores
// matches no real day.
int BagPanel::DayKeyOf(const DateTime& localTime) {
  return localTime.Year() * 10000 + localTime.Month() * 100 + localTime.Day();
}

DateTime BagPanel::CurrentLocalTime() {
  const DateTime trusted = OfflineMgr::NowLocalTime();
  // Zero ticks mean that OfflineMgr has no time to give, and the device's clock stands in.
  return trusted.Ticks() > 0 ? trusted : Clock::Now();
}

bool BagPanel::IsResetMomentCome(const std::string& likeResetAt, int dayKey, const DateTime& now) {
  if (!likeResetAt.empty()) {
    const int64_t resetAt = OfflineTimeLoader::ParseZonedTime(likeResetAt);
    // The two moments are compared as UTC milliseconds because now is a local time. A parsed value
    // of 0 counts as unreadable and falls through to the day rule.
    if (resetAt != 0) return Clock::ToUtc(now).UnixMilliseconds() >= resetAt;
  }
  // Without a usable reset time the likes go stale when the local day changes: data stored under
  // 20310305 is due for a refresh as soon as the key reads 20310306.
  return dayKey != DayKeyOf(now);
}

// ---- Hooks

void BagPanel::OnInitView() {
  _hubSetter = GetNode().GetComponent<CommonHubAttrSetter>();
  // Remembered before any visit changes it, so that RestoreHub can put it back.
  _defaultHubAttr = _hubSetter ? _hubSetter->ActiveHubAttr : EHubAttr::FullCurrency;
  BindUIButton(_maintenanceBtn, &BagPanel::OnClickMaintenance);
  BindUIButton(_clearBtn, &BagPanel::OnClickClear);
  BindUIButton(_visitorCloseBtn, &BagPanel::OnClickVisitorClose);
  _maintenanceBtn->GetNode().SetActive(false);
  if (const Ref<CollectionRoomSocialHeaderView> header = Header()) header->Initialize();
}

void BagPanel::OnOpenView(const SW_ViewData& msgData) {
  // The count is not reset on closing, which lets an answer awaited across a close and a reopening
  // recognise that it belongs to the earlier one.
  ++_openCount;
  _isOpen = true;
  _openArgs = msgData.GetValueOr<std::shared_ptr<CollectionRoomOpenArgs>>(0);
  // Later code reads _openArgs without a null test once it is open, so missing arguments are
  // replaced by default ones.
  if (!_openArgs) _openArgs = std::make_shared<CollectionRoomOpenArgs>();
  if (IsVisitor()) QuestManager::Instance()->SetQuestVar(std::string(MainQuestVarKeys::ViewOtherCollection), 1, false);

  // Bound before the grid gets its arguments, so that a selection it raises while taking them
  // would reach the panel.
  BindHandlers();
  RefreshHeaderInfo();
  _inventoryGridView->SetOpenArgs(_openArgs);
  // The header shows its empty form until the cloud answers.
  if (const Ref<CollectionRoomSocialHeaderView> header = Header()) header->ShowEmpty(!IsVisitor());
  if (IsVisitor()) {
    ApplyVisitorHub();
    StartVisitorMonitor();
  }
  // Not awaited, so opening the screen does not wait for the network.
  RefreshSocialInfo();
}

void BagPanel::OnFocusActive() {
  if (!_isOpen) return;
  // Another screen may have set the hub in the meantime, so a visit claims it again on each focus.
  if (IsVisitor()) ApplyVisitorHub();
  RefreshVisitorSocialIfNeeded();
}

void BagPanel::OnCloseView() {
  const bool wasVisitor = IsVisitor();
  UnbindHandlers();
  StopExpirationTicker();
  StopVisitorMonitor();
  ClearPicture();
  if (wasVisitor) RestoreHub();
  _isOpen = false;
  // Both flags are cleared here because an answer that arrives after a reopening returns before it
  // would clear them, and a flag left set would block likes or refreshes in the new opening.
  _likeBusy = false;
  _visitorRefreshing = false;
  // Outdates a refresh that is still in flight, even if the panel is not opened again.
  ++_socialRefreshVersion;
  _visitorSocialDayKey = 0;
  _currentSelection.reset();
  if (const Ref<CollectionRoomSocialHeaderView> header = Header()) header->Hide();
  if (wasVisitor && _openArgs->OnVisitorClose) {
    // Called last, when the panel's own state is already settled, and from a local copy, because
    // the callback may open the panel anew and replace _openArgs while it is still running.
    const std::function<void()> onClose = _openArgs->OnVisitorClose;
    onClose();
  }
}

void BagPanel::BindHandlers() {
  // Removing first keeps each handler bound once, however often the panel is opened.
  UnbindHandlers();
  _inventoryGridView->OnItemSelected.Add(this, &BagPanel::UpdateDetailPanel);
  _inventoryGridView->OnExpandRequested.Add(this, &BagPanel::OnExpandRequested);
  // A visited room comes from the open arguments, so changes to the player's own room do not
  // concern it.
  if (!IsVisitor()) {
    const Ref<CollectionRoomService> service = CollectionRoomService::Instance();
    service->OnCollectionChanged.Add(this, &BagPanel::OnRoomChanged);
    service->OnCabinetCapacityChanged.Add(this, &BagPanel::RefreshHeaderInfo);
  }
}

void BagPanel::UnbindHandlers() {
  _inventoryGridView->OnItemSelected.RemoveOwnedBy(this);
  _inventoryGridView->OnExpandRequested.RemoveOwnedBy(this);
  // The service is detached from whichever mode the panel was in; for a visitor there is simply
  // nothing to remove.
  const Ref<CollectionRoomService> service = CollectionRoomService::Instance();
  service->OnCollectionChanged.RemoveOwnedBy(this);
  service->OnCabinetCapacityChanged.RemoveOwnedBy(this);
}

void BagPanel::OnRoomChanged() {
  // The header carries the occupied count and the capacity, so it has to follow the same change as
  // the grid.
  RefreshHeaderInfo();
  _inventoryGridView->Refresh();
}

bool BagPanel::IsOpen() const {
  // The state that coroutines test after waiting, since the panel may have been closed or
  // destroyed by then.
  return _isOpen && !IsDestroyed();
}

bool BagPanel::IsVisitor() const {
  return _openArgs && _openArgs->IsVisitorMode();
}

Ref<CollectionRoomSocialHeaderView> BagPanel::Header() const {
  // The header is optional in the layout, so callers test the result for null.
  return _socialHeaderView ? _socialHeaderView->GetComponent<CollectionRoomSocialHeaderView>()
                           : Ref<CollectionRoomSocialHeaderView>();
}

// ---- The header and the buttons

void BagPanel::RefreshHeaderInfo() {
  if (IsVisitor()) {
    const std::string owner = _openArgs->PlayerName.empty() ? "玩家" : _openArgs->PlayerName;
    _panelTitle->SetText(owner + "的收藏室");
  } else {
    _panelTitle->SetText("收藏室");
  }
  const Ref<CollectionRoomService> service = CollectionRoomService::Instance();
  // A null room stands for the player's own in the service's calls.
  const std::shared_ptr<CollectionRoomSaveData> room = IsVisitor() ? _openArgs->TargetSaveData : nullptr;
  _cabinetText->SetText(fmt::format("展柜:{}/{}", service->GetOccupiedCount(room), service->GetCabinetCapacity(room)));
  _top->SetActive(true);
  UpdateActionButtons();
}

void BagPanel::UpdateActionButtons() {
  const bool owner = !IsVisitor();
  const bool hasPlant = _currentSelection && _currentSelection->HasPlant();
  _maintenanceBtn->GetNode().SetActive(owner && hasPlant);
  _clearBtn->GetNode().SetActive(owner && hasPlant);
  // An expired plant can only be recovered and a fresh one only maintained, so one button serves
  // both, with its text following the state. TickExpiration calls this again when a plant expires
  // while selected.
  if (owner && hasPlant) _maintenanceBtn->SetText(_currentSelection->IsExpired() ? "恢复" : "保养");
  if (_visitorCloseBtn) _visitorCloseBtn->GetNode().SetActive(!owner);
}

// ---- The detail of the selection

Ref<Node> BagPanel::ContainerOf(const Ref<Label>& label) const {
  if (!label) return {};
  const Ref<Node> parent = label->GetNode().Parent();
  // A label is hidden together with its surrounding decoration, except where its parent is _top:
  // hiding that would take the rest of the header with it, so there the label goes alone.
  if (!parent || parent == _top) return label->GetNode();
  return parent;
}

void BagPanel::SetDetailVisible(bool visible) {
  SetShown(ContainerOf(_name), visible);
  SetShown(_levelBg ? _levelBg : ContainerOf(_level), visible);
  if (_attribute) _attribute->GetNode().SetActive(visible);
  SetShown(_wuwei, visible);
  SetShown(_propImage, visible);
  SetShown(ContainerOf(_putInTimeText), visible);
}

void BagPanel::UpdateDetailPanel(std::shared_ptr<CollectionRoomCellData> cell) {
  _currentSelection = std::move(cell);
  // Empty places and the expand cell arrive here too and are treated like no selection.
  if (!_currentSelection || !_currentSelection->HasPlant()) {
    ShowEmptyDetail();
    return;
  }
  Play(SeAudio::Gameplay_Flip_02);
  const CollectionRoomCellData& selected = *_currentSelection;
  const std::shared_ptr<PlantInventoryData> plant = selected.PlantData();
  const std::shared_ptr<PlantPropData> prop = selected.PropData();
  // The plant's own name wins, then the item's; with neither, plant id 7 reads "植物7".
  std::string name = prop ? prop->Name : fmt::format("植物{}", plant->PlantId);
  if (!plant->FinalPlantName.empty()) name = plant->FinalPlantName;
  _name->SetText(name);
  _level->SetText(BagItem::RarityLetter(selected.RarityId()));

  const PlantBaseData& stats = plant->BaseData;
  // Stats are rounded down, so 7.9 does not read as 8.
  const auto whole = [](float stat) { return fmt::format("{}", std::floor(double(stat))); };
  _appearance->SetText(whole(stats.Appearance));
  _taste->SetText(whole(stats.Taste));
  _quality->SetText(whole(stats.Quality));
  _storage->SetText(whole(stats.Storage));
  _nutrition->SetText(whole(stats.Nutrition));

  std::string putIn;
  // A timestamp that DateTime cannot represent throws; the label then shows its caption without a
  // date and the rest of the detail still appears.
  try {
    putIn = Clock::ToLocal(DateTime::FromUnixSeconds(plant->PutInTimestamp)).Format("yyyy-MM-dd HH:mm");
  } catch (const std::out_of_range&) {
    putIn.clear();
  }
  _putInTimeText->SetText("收藏时间：" + putIn);

  // This does not touch _time or _desc. The first is hidden here and brought back for the owner by
  // RefreshFreshness; the second belongs to the empty state.
  SetDetailVisible(true);
  _time->SetActive(false);
  _wuwei->SetActive(true);
  _desc->GetNode().SetActive(false);

  // Clears both the drawn plant and the icon, so that the two kinds of picture do not overlap from
  // one selection to the next.
  ClearPicture();
  if (plant->Skin) {
    // The rarity id is cast to the quality enum for the plant as a whole, while root, leaf and
    // flower or fruit bring qualities of their own.
    RenderSystem::Instance()->RenderSnapshotToUI(
        *plant->Skin, plant->PlantId, _propImage, E_PlantQuality(selected.RarityId()), plant->RootQuality,
        plant->LeafQuality, plant->FlowerFruitQuality, PictureScale, plant->Scale, plant->TrunkScale, plant->LeafScale,
        plant->FlowerFruitScale);
    if (_propImageAnim) {
      // Rewound first, so that each selection plays the animation from its beginning.
      _propImageAnim->SetPlayTime(0);
      _propImageAnim->StartAnim();
    }
  } else {
    ShowStandIn(prop);
  }
  RefreshFreshness();
  UpdateActionButtons();
}

void BagPanel::ShowEmptyDetail() {
  for (const Ref<Label>& label : {_name, _level, _appearance, _taste, _quality, _storage, _nutrition}) {
    label->SetText("");
  }
  // The owner gets one of two texts, depending on whether the room holds plants to choose from or
  // none.
  if (IsVisitor()) {
    _desc->SetText("该收藏室没有植物");
  } else if (CollectionRoomService::Instance()->GetOccupiedCount(nullptr) > 0) {
    _desc->SetText("请选择植物进行操作");
  } else {
    _desc->SetText("当前收藏室没有植物");
  }
  _desc->GetNode().SetActive(true);
  _itemTime->SetText("");
  _putInTimeText->SetText("");
  SetShown(ContainerOf(_putInTimeText), false);
  SetDetailVisible(false);
  _time->SetActive(false);
  // A ticker left running would keep working for a selection that no longer exists.
  StopExpirationTicker();
  ClearPicture();
  UpdateActionButtons();
}

void BagPanel::ClearPicture() {
  if (_propImage) RenderSystem::ClearUI(_propImage);
  if (_standIn) _standIn->GetNode().SetActive(false);
}

// A plant kept without its picture, as the rooms of the generated rankings keep theirs, stands in the case as the
// icon of its crop rather than leaving the glass empty.
void BagPanel::ShowStandIn(const std::shared_ptr<PlantPropData>& prop) {
  // Without an item or an icon path the case stays empty, as ClearPicture left it.
  if (!_standIn || !prop || prop->IconPath.empty()) return;
  _standIn->SetSprite(SpriteCacheManager::Instance()->Get(prop->IconPath, true));
  _standIn->GetNode().SetActive(true);
}

// ---- Freshness

void BagPanel::RefreshFreshness() {
  // A visitor sees no freshness, so a ticker from an earlier selection is stopped too.
  if (IsVisitor()) {
    _time->SetActive(false);
    _itemTime->SetText("");
    StopExpirationTicker();
    return;
  }
  _time->SetActive(true);
  const std::shared_ptr<PlantPropData> prop = _currentSelection ? _currentSelection->PropData() : nullptr;
  if (prop && prop->ExpirationHandler) {
    if (prop->IsExpired()) {
      _itemTime->SetText("已过期");
      StopExpirationTicker();
    } else {
      _itemTime->SetText(NumberShowText::ShowSecondsTime(prop->RemainingSeconds()));
      // Started again for each selection; once the plant has expired there is nothing left to
      // count.
      StartExpirationTicker();
    }
  } else {
    _itemTime->SetText("");
    StopExpirationTicker();
  }
}

void BagPanel::StartExpirationTicker() {
  // Stopping first raises the version, which retires a loop that is still waiting. With loop 4
  // running, the stop makes it 5 and the start 6; loop 4 wakes, sees 6 and ends.
  StopExpirationTicker();
  _tickerRunning = true;
  ExpirationTickerLoop(++_tickerVersion);
}

void BagPanel::StopExpirationTicker() {
  if (!_tickerRunning) return;
  _tickerRunning = false;
  ++_tickerVersion;
}

Task<> BagPanel::ExpirationTickerLoop(int version) {
  while (true) {
    co_await Delay(1);
    // Tested straight after the wait and before anything is drawn, because the panel may have been
    // destroyed or the ticker replaced in between.
    if (IsDestroyed() || version != _tickerVersion) co_return;
    TickExpiration();
  }
}

void BagPanel::TickExpiration() {
  if (!_currentSelection || !_currentSelection->HasPlant()) {
    StopExpirationTicker();
    return;
  }
  const std::shared_ptr<PlantPropData> prop = _currentSelection->PropData();
  if (!prop || !prop->ExpirationHandler) {
    // The text goes but the loop stays, so the time returns if the item gets its handler back.
    _itemTime->SetText("");
    return;
  }
  if (prop->IsExpired()) {
    _itemTime->SetText("已过期");
    StopExpirationTicker();
    // Turns the button from "保养" to "恢复" the moment the plant expires.
    UpdateActionButtons();
    return;
  }
  _itemTime->SetText(NumberShowText::ShowSecondsTime(prop->RemainingSeconds()));
}

// ---- The owner's actions

void BagPanel::OnClickMaintenance() {
  if (!_currentSelection || !_currentSelection->HasPlant()) {
    Play(SeAudio::Gameplay_InvalidWarning);
    return;
  }
  if (_currentSelection->IsExpired()) {
    StartRecover();
  } else {
    StartMaintain();
  }
}

void BagPanel::StartMaintain() {
  // Tested here again, so a plant that has expired cannot be maintained by this path.
  if (!_currentSelection || !_currentSelection->HasPlant() || _currentSelection->IsExpired()) {
    Play(SeAudio::Gameplay_InvalidWarning);
    return;
  }
  Play(SeAudio::Gameplay_MechBtn_02);
  const std::string text = fmt::format("保养将花费 {} 金币，并延长 {} 的保鲜时间，是否继续？", MaintenanceGoldCost,
                                       DurationText(MaintenanceAddedSeconds));
  UIManagerExtend::OpenTip("确认保养", text,
                           {this,
                            [this] {
                              // The player confirms some time later, when the selection may be
                              // gone, so it is tested again. The price and the added time passed
                              // on are the same constants that the text quoted.
                              if (!_currentSelection || !_currentSelection->HasPlant()) return;
                              CollectionRoomService::Instance()->TryMaintainPlant(
                                  _currentSelection->SlotIndex(), MaintenanceGoldCost, MaintenanceAddedSeconds);
                            }},
                           Callback<>());
}

void BagPanel::StartRecover() {
  if (!_currentSelection || !_currentSelection->HasPlant() || !_currentSelection->IsExpired()) {
    Play(SeAudio::Gameplay_InvalidWarning);
    return;
  }
  Play(SeAudio::Gameplay_MechBtn_02);
  // The cost depends on the plant, so it is asked for before the question is put; on confirmation
  // the service gets only the slot index.
  const int cost = CollectionRoomService::Instance()->GetRecoverCost(_currentSelection->PlantData().get());
  const std::string text = fmt::format("恢复将花费 {} 金币，并把该植物恢复到原始保鲜时长，是否继续？", cost);
  UIManagerExtend::OpenTip("确认恢复", text,
                           {this,
                            [this] {
                              if (!_currentSelection || !_currentSelection->HasPlant()) return;
                              CollectionRoomService::Instance()->TryRecoverPlant(_currentSelection->SlotIndex());
                            }},
                           Callback<>());
}

void BagPanel::OnClickClear() {
  if (!_currentSelection || !_currentSelection->HasPlant()) {
    Play(SeAudio::Gameplay_InvalidWarning);
    return;
  }
  Play(SeAudio::Gameplay_ShortBtn_02);
  const std::shared_ptr<PlantPropData> prop = _currentSelection->PropData();
  // A plant without item data is called "该植物", so the question still reads as a sentence.
  const std::string text =
      "移出后将彻底清除 " + (prop ? prop->Name : std::string("该植物")) + " 的收藏数据，是否继续？";
  UIManagerExtend::OpenTip("确认移出", text,
                           {this,
                            [this] {
                              // The selection may have changed while the question stood open, and
                              // without a plant there is no slot to clear.
                              if (!_currentSelection || !_currentSelection->HasPlant()) return;
                              CollectionRoomService::Instance()->TryRemovePlant(_currentSelection->SlotIndex());
                            }},
                           Callback<>());
}

void BagPanel::OnExpandRequested() {
  if (IsVisitor()) return;
  const Ref<CollectionRoomService> service = CollectionRoomService::Instance();
  std::string message;
  // The service writes the reason into message when it refuses, and that is what the player sees.
  if (!service->CanExpandCabinet(message, nullptr)) {
    Play(SeAudio::Gameplay_InvalidWarning);
    UIManagerExtend::OpenPropTip(message);
    return;
  }
  Play(SeAudio::Gameplay_ShortBtn_02);
  const std::string text =
      fmt::format("扩容将花费 {} 金币，解锁 1 个新的展柜位，是否继续？", service->GetNextExpandCost(nullptr));
  // The action uses only the service, so it needs nothing from the current selection.
  UIManagerExtend::OpenTip("确认扩容", text, {this, [] { CollectionRoomService::Instance()->TryExpandCabinet(-1); }},
                           Callback<>());
}

void BagPanel::OnClickVisitorClose() {
  // Only a visit is closed by this button; UpdateActionButtons hides it from the owner.
  if (!IsVisitor()) return;
  Play(SeAudio::Gameplay_ShortBtn_02);
  CloseView();
}

// ---- The hub

void BagPanel::ApplyVisitorHub() {
  // The value goes to the setter, if there is one, and out as an event, so a panel without a
  // setter still changes the hub.
  if (_hubSetter) _hubSetter->ActiveHubAttr = VisitorHubAttr;
  EventManager::Instance()->SendEvent(GameEventCode::SetHubAttr, VisitorHubAttr);
}

void BagPanel::RestoreHub() {
  // The setter gets back the value saved in OnInitView, while the event announces
  // VisitorExitHubAttr, a constant of its own.
  if (_hubSetter) _hubSetter->ActiveHubAttr = _defaultHubAttr;
  EventManager::Instance()->SendEvent(GameEventCode::SetHubAttr, VisitorExitHubAttr);
}

// ---- Social data

Task<> BagPanel::RefreshSocialInfo() {
  // Each call takes a new version, which outdates the answers to earlier requests.
  const int version = ++_socialRefreshVersion;
  const int opening = _openCount;
  if (IsVisitor()) {
    co_await RefreshVisitorSocialState(version);
    co_return;
  }
  const auto result = co_await CollectionRoomCloudService::Instance()->LoadMySocialSummaryAsync(SocialRecentLikeLimit);
  // Three things can have happened during the wait: the panel closed, it was opened again, or a
  // newer request began. In each case this answer is dropped.
  if (!IsOpen() || opening != _openCount || version != _socialRefreshVersion) co_return;
  const Ref<CollectionRoomSocialHeaderView> header = Header();
  if (!header) co_return;
  if (!result || result->Status != CollectionRoomCloudSocialStatus::Success) {
    // A failed load leaves the owner with the empty header and no message.
    header->ShowEmpty(true);
  } else {
    header->ShowSelfSocial(result->VisitCount, result->LikeCount, result->RecentLikes);
  }
}

void BagPanel::RefreshVisitorSocialInfo() {
  const Ref<CollectionRoomSocialHeaderView> header = Header();
  if (!header) return;
  if (IsVisitor() && _openArgs->HasSocialData) {
    // The busy flag goes along so that the header knows a like is under way. The click handler
    // holds a Ref and tests it, as the panel may be gone by the time of the click.
    header->ShowVisitorSocial(_openArgs->VisitCount, _openArgs->LikeCount, _openArgs->RecentLikes, _openArgs->LikedByMe,
                              _likeBusy, [self = Ref<BagPanel>(*this)] {
                                if (self) self->OnClickLike();
                              });
  } else {
    header->ShowEmpty(false);
  }
}

Task<> BagPanel::RefreshVisitorSocialState(int version) {
  if (!IsVisitor() || _openArgs->PlayerId.empty()) {
    if (const Ref<CollectionRoomSocialHeaderView> header = Header()) header->ShowEmpty(false);
    co_return;
  }
  // One request at a time is enough; a second caller only redraws what is already known.
  if (_visitorRefreshing) {
    RefreshVisitorSocialInfo();
    co_return;
  }
  const int opening = _openCount;
  // Held locally because a reopening replaces _openArgs during the wait, and the answer belongs to
  // the room that was asked about.
  const std::shared_ptr<CollectionRoomOpenArgs> args = _openArgs;
  _visitorRefreshing = true;
  RefreshVisitorSocialInfo();
  std::shared_ptr<CollectionRoomCloudVisitorSocialResult> result;
  try {
    result = co_await CollectionRoomCloudService::Instance()->LoadVisitorSocialSummaryAsync(args->PlayerId,
                                                                                            SocialRecentLikeLimit);
  } catch (const std::exception& error) {
    // The error is only logged; result stays null and the code goes on, so that the flag below is
    // still cleared.
    Log::Warning("[BagPanel] 刷新访客收藏室社交信息失败：{}", error.what());
  }
  // An answer meant for an earlier opening touches nothing, not even the flag, which that closing has cleared.
  if (IsDestroyed() || opening != _openCount) co_return;
  // A like raises the version, so a refresh that it overtook does not store its answer, yet still
  // clears the flag as long as the opening is the same.
  const bool current = IsOpen() && version == _socialRefreshVersion;
  if (current && result && result->Status == CollectionRoomCloudSocialStatus::Success) {
    CopySocial(*args, *result);
    args->VisitCount = result->VisitCount;
    // Records the day on which the data was fetched, for the day rule in IsResetMomentCome.
    _visitorSocialDayKey = DayKeyOf(CurrentLocalTime());
  }
  _visitorRefreshing = false;
  if (current) RefreshVisitorSocialInfo();
}

bool BagPanel::IsVisitorResetMomentCome() const {
  if (!IsVisitor()) return false;
  return IsResetMomentCome(_openArgs->LikeResetAt, _visitorSocialDayKey, CurrentLocalTime());
}

Task<> BagPanel::RefreshVisitorSocialIfNeeded() {
  if (!IsVisitor()) co_return;
  // The answer of the refresh in flight brings the likes; starting another would only drop it.
  if (_visitorRefreshing) co_return;
  // Data that is present and not yet due needs no request. Without data the request is made, so
  // focusing the panel again retries a load that failed.
  if (_openArgs->HasSocialData && !IsVisitorResetMomentCome()) co_return;
  const int version = ++_socialRefreshVersion;
  co_await RefreshVisitorSocialState(version);
}

void BagPanel::StartVisitorMonitor() {
  StopVisitorMonitor();
  _monitorRunning = true;
  // Works like the expiration ticker: a new number for this loop retires an older one at its next
  // wake.
  VisitorSocialMonitorLoop(++_monitorVersion);
}

void BagPanel::StopVisitorMonitor() {
  if (!_monitorRunning) return;
  _monitorRunning = false;
  ++_monitorVersion;
}

Task<> BagPanel::VisitorSocialMonitorLoop(int monitorVersion) {
  while (true) {
    // Unscaled time keeps the check going when the game's own time is slowed or paused.
    co_await DelayUnscaled(VisitorSocialCheckIntervalSeconds);
    if (IsDestroyed() || monitorVersion != _monitorVersion) co_return;
    // Not awaited, so the loop keeps its rhythm. If the request fails, the stored reset time stays
    // as it was and the next round tries again.
    if (IsVisitor() && IsVisitorResetMomentCome()) RefreshVisitorSocialIfNeeded();
  }
}

void BagPanel::OnClickLike() {
  ToggleLike();
}

Task<> BagPanel::ToggleLike() {
  // A second click while a like is under way is ignored, so two requests cannot cross.
  if (_likeBusy || !IsVisitor() || _openArgs->PlayerId.empty()) co_return;
  const int opening = _openCount;
  const std::shared_ptr<CollectionRoomOpenArgs> args = _openArgs;
  _likeBusy = true;
  // A refresh asked before the like may be answered after it and would bring the old count back: the like's own
  // answer outdates it.
  ++_socialRefreshVersion;
  // Redraws at once with the busy flag set; the counts stay the old ones until the answer comes.
  RefreshVisitorSocialInfo();
  // The wish is taken before the wait: a room already liked asks for false, any other for true.
  const bool target = !args->LikedByMe;
  std::shared_ptr<CollectionRoomCloudLikeActionResult> result;
  bool failed = false;
  std::string failure;
  try {
    result = co_await CollectionRoomCloudService::Instance()->SetVisitorLikeAsync(args->PlayerId, target,
                                                                                  SocialRecentLikeLimit);
  } catch (const std::exception& error) {
    // Only noted here and reported further down, after it is known that the screen still shows the
    // same opening.
    failed = true;
    failure = error.what();
  }
  // Closed meanwhile, or opened again on another room: the answer is no longer this screen's to show.
  if (IsDestroyed() || opening != _openCount) co_return;
  if (failed) {
    Log::Warning("[BagPanel] 更新访客收藏室点赞状态失败：{}", failure);
    if (IsOpen()) UIManagerExtend::OpenPropTip(LikeFailedText);
  } else if (IsOpen()) {
    if (!result || result->Status != CollectionRoomCloudSocialStatus::Success) {
      // A missing result is passed on as -1 and gets the general failure text.
      UIManagerExtend::OpenPropTip(result ? LikeFailureText(int(result->Status), result->ErrorMessage)
                                          : LikeFailureText(-1, {}));
    } else {
      // Raised a second time because a refresh may have begun while the like was being answered,
      // and its counts could be older.
      ++_socialRefreshVersion;
      CopySocial(*args, *result);
      _visitorSocialDayKey = DayKeyOf(CurrentLocalTime());
      // The quest counts a like only when one was asked for and the answer confirms it; taking a
      // like back does not count.
      if (target && result->LikedByMe) {
        QuestManager::Instance()->SetQuestVar(std::string(MainQuestVarKeys::LikeOtherCollection), 1, false);
      }
    }
  }
  // Reached after a failure as well as a success, so the button becomes usable again, and the
  // redraw below shows it.
  _likeBusy = false;
  if (IsOpen()) RefreshVisitorSocialInfo();
}

}  // namespace sprout
