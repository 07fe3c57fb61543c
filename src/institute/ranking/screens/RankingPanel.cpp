/*
 * Runs the ranking screen and its rows. A tab switch or an opening leads to RefreshView, which
 * draws a board from the cache of this opening or fetches it behind a loading tip, then fills the
 * list and the player's own row from _currentResult. _refreshVersion keeps a late answer from
 * drawing over a newer board or a closed panel. Rows are reused by the scroll view, so binding and
 * recycling both clear what the previous player left behind.
 */
#include "institute/ranking/screens/RankingPanel.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/startup/assets/SpriteCacheManager.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "institute/ranking/RankingService.h"
#include "institute/ranking/screens/RankingCollectionGateway.h"
#include "story/quests/MainQuestVarKeys.h"
#include "story/quests/QuestManager.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/helpers/PanelMotion.h"

namespace sprout {
namespace {

constexpr int TopTier = int(EResearchRank::UniverseKing);
constexpr int MedalPlaces = 3;
constexpr int BoardLimit = 100;

}  // namespace

std::string_view RankingPanel::BoardTitle(RankingBoardType boardType) {
  switch (boardType) {
    case RankingBoardType::Monthly:
      return "月榜";
    case RankingBoardType::Friend:
      return "好友";
    case RankingBoardType::HighScore:
      return "高分榜";
    // National doubles as the fallback here, in TabButton and in TabAnim, so an unknown type gets
    // a matching title, button and animation.
    case RankingBoardType::National:
    default:
      return "总榜";
  }
}

void RankingPanel::ApplyRankStyle(const Ref<Image>& image, EResearchRank rankTier) {
  if (!image) return;
  // The highest tier borrows the art of the one below it, and a negative tier falls back to 0.
  const int art = std::clamp(int(rankTier), 0, TopTier - 1);
  image->SetSprite(SpriteCacheManager::Instance()->Get("AutoSource/UI/Rank/" + std::to_string(art)));
}

void RankingPanel::ApplyAvatar(WebImgLoader& loader, const Ref<Image>& image, const std::shared_ptr<Sprite>& fallback,
                               const std::string& url, const Object* owner) {
  // Cancelled before anything else, even when no new picture follows, or the previous player's
  // avatar could arrive late and land on this one.
  loader.Cancel();
  if (!image) return;
  // The fallback shows during the load and stays if the address is unusable or no texture comes.
  // The prefix test accepts both http and https.
  image->SetSprite(fallback);
  if (url.empty() || !url.starts_with("http")) return;
  Ref<Image> target = image;
  loader.LoadTexture(url, {owner, [target](std::shared_ptr<Texture> texture) {
                             if (texture && target) target->SetSprite(Sprite::Create(std::move(texture)));
                           }});
}

void RankingPanel::OnInitView() {
  scrollView->Initialize();
  const std::array<std::pair<Ref<Button>, void (RankingPanel::*)()>, 4> tabs{{
      {board1Btn, &RankingPanel::OnClickNationalBoard},
      {board2Btn, &RankingPanel::OnClickMonthlyBoard},
      {board3Btn, &RankingPanel::OnClickFriendBoard},
      {board4Btn, &RankingPanel::OnClickHighScoreBoard},
  }};
  for (const auto& [button, handler] : tabs)
    UIManagerExtend::AddListener(button->Clicked, {this, handler}, SeAudio::Gameplay_ShortBtn_03);
  UIManagerExtend::AddListener(QuitBtn->Clicked, {this, [this] { CloseView(); }}, SeAudio::Gameplay_ShortBtn_02);
  // The gateway gets this panel so that it can hide it during a visit and show it afterwards.
  RankingService::Instance()->CollectionGateway = std::make_shared<RankingCollectionGateway>(this);
  _rootCanvasGroup = GetNode().GetComponent<AlphaGroup>();
  if (!_rootCanvasGroup) _rootCanvasGroup = GetNode().AddComponent<AlphaGroup>();
  _myAvatarLoader = std::make_shared<WebImgLoader>();
  // Read before any avatar is loaded, because later the image may hold a player's picture.
  _defaultMyAvatarSprite = myAvatar->GetSprite();
}

void RankingPanel::OnOpenView(const SW_ViewData&) {
  QuestManager::Instance()->SetQuestVar(std::string(MainQuestVarKeys::OpenRanking), 1, false);
  // An earlier visit may have left the panel at zero alpha and without input.
  SetTemporaryVisible(true);
  // Results are kept for one opening, so reopening the screen fetches again while switching tabs
  // back and forth does not.
  _boardResultCache.clear();
  _currentBoardType = RankingBoardType::National;
  RefreshTabs();
  PlayTabAnim(_currentBoardType, false);
  if (localNote) localNote->GetNode().SetActive(RankingService::Instance()->IsLocalBoards());
  RefreshView();
}

void RankingPanel::OnCloseView() {
  SetTemporaryVisible(true);
  // A fetch still running then finds a different version and leaves the widgets alone.
  ++_refreshVersion;
  _boardResultCache.clear();
  if (_myAvatarLoader) _myAvatarLoader->Cancel();
  tipJumpEffect->StopAndReset();
}

bool RankingPanel::IsOpen() const {
  return !IsDestroyed() && ViewConnector && ViewConnector->IsOpen();
}

void RankingPanel::SwitchBoard(RankingBoardType boardType) {
  // The board already shown is neither fetched nor animated again.
  if (boardType == _currentBoardType) return;
  const RankingBoardType previous = _currentBoardType;
  _currentBoardType = boardType;
  RefreshTabs();
  PlayTabAnim(previous, true);
  PlayTabAnim(boardType, false);
  RefreshView();
}

Ref<Button> RankingPanel::TabButton(RankingBoardType boardType) const {
  switch (boardType) {
    case RankingBoardType::Monthly:
      return board2Btn;
    case RankingBoardType::Friend:
      return board3Btn;
    case RankingBoardType::HighScore:
      return board4Btn;
    case RankingBoardType::National:
    default:
      return board1Btn;
  }
}

Ref<BasilAnimBase> RankingPanel::TabAnim(RankingBoardType boardType) const {
  switch (boardType) {
    case RankingBoardType::Monthly:
      return board2Anim;
    case RankingBoardType::Friend:
      return board3Anim;
    case RankingBoardType::HighScore:
      return board4Anim;
    case RankingBoardType::National:
    default:
      return board1Anim;
  }
}

void RankingPanel::PlayTabAnim(RankingBoardType boardType, bool isLeaving) {
  const Ref<BasilAnimBase> anim = TabAnim(boardType);
  if (!anim) return;
  // One animation serves both directions, so the flip is set on each use, before the start;
  // otherwise the last direction would remain.
  anim->BasilAnimation().TweenOptions->IsFlip = isLeaving;
  anim->StartAnim();
}

void RankingPanel::RefreshTabs() {
  // All tabs are enabled before the current one is disabled, which leaves exactly one off without
  // tracking the previous tab.
  for (const Ref<Button>& button : {board1Btn, board2Btn, board3Btn, board4Btn})
    button->SetInteractable(true);
  TabButton(_currentBoardType)->SetInteractable(false);
  Title->SetText(BoardTitle(_currentBoardType));
}

Task<> RankingPanel::RefreshView() {
  // Raised for cached boards too, so a fetch started earlier for another tab cannot replace what
  // is drawn here.
  const int version = ++_refreshVersion;
  const RankingBoardType board = _currentBoardType;
  const RankingRequest request{.BoardType = board, .Limit = BoardLimit, .IncludeSelf = true};
  RefreshTabs();
  if (const auto cached = _boardResultCache.find(board); cached != _boardResultCache.end()) {
    _currentResult = cached->second;
    FillList();
    FillSelf();
    ShowContent();
    co_return;
  }

  ShowLoading();
  try {
    std::shared_ptr<RankingResult> answer = co_await RankingService::Instance()->GetLeaderboardAsync(request);
    if (answer) {
      // Stored under the board that was asked for, since _currentBoardType may have changed during
      // the wait, and before the version test, so the answer is not wasted. If National is
      // requested as version 1 and Monthly is tapped as version 2, the National answer is cached
      // but not drawn, and going back shows it at once.
      _boardResultCache[board] = answer;
    } else {
      // A null answer is not remembered, so choosing the tab again retries. A result without rows
      // does count as an answer and shows an empty list.
      _boardResultCache.erase(board);
    }
    // The await may end after a tab switch or a closing, so both are tested before any widget is
    // touched.
    if (version != _refreshVersion || !IsOpen()) co_return;
    _currentResult = answer;
    if (answer) {
      FillList();
      FillSelf();
      ShowContent();
    } else {
      ShowLoadFailed();
    }
  } catch (const std::exception& error) {
    Log::Error("排行榜刷新失败: {0}", error.what());
    // A failure of an outdated request is logged but must not cover the board now on screen.
    if (version != _refreshVersion || !IsOpen()) co_return;
    _currentResult = nullptr;
    ShowLoadFailed();
  }
}

void RankingPanel::FillList() {
  std::vector<std::shared_ptr<const RankingEntryCellData>> cells;
  if (_currentResult) {
    const Ref<RankingPanel> panel = this;
    for (const std::shared_ptr<RankingEntryData>& entry : _currentResult->TopEntries) {
      cells.push_back(std::make_shared<const RankingEntryCellData>(
          RankingEntryCellData{.Entry = entry, .OnClickViewCollection = [panel](std::shared_ptr<RankingEntryData> row) {
                                 // The handle is tested at the click, because a cell's callback
                                 // can outlast the panel.
                                 if (panel) panel->OnClickViewCollection(std::move(row));
                               }}));
    }
  }
  scrollView->SetData(cells);
}

void RankingPanel::FillSelf() {
  const std::shared_ptr<RankingEntryData> self = _currentResult ? _currentResult->SelfEntry : nullptr;
  if (!self) {
    myRankRoot->SetActive(false);
    return;
  }
  myRankRoot->SetActive(true);
  // A place of 12 reads "12" and, on the board, "第12名"; a place of 0 off the board reads "--" and
  // "未上榜". The number and the status depend on separate fields.
  myRankingText->SetText(self->RankIndex < 1 ? std::string("--") : std::to_string(self->RankIndex));
  myNameText->SetText(self->PlayerName);
  myRankDescText->SetText(self->RankDisplayText);
  myStatusText->SetText(self->IsOnLeaderboard ? fmt::format("第{0}名", self->RankIndex) : std::string("未上榜"));
  ApplyRankStyle(myRankIcon, self->RankTier);
  ApplyAvatar(*_myAvatarLoader, myAvatar, _defaultMyAvatarSprite, self->AvatarUrl, this);
}

void RankingPanel::SetContentVisible(bool isVisible) {
  scrollView->GetNode().SetActive(isVisible);
  // Tests the own entry again, or showing the content would bring back the row that FillSelf hid
  // for want of one.
  myRankRoot->SetActive(isVisible && _currentResult && _currentResult->SelfEntry);
}

void RankingPanel::ShowLoading() {
  SetContentVisible(false);
  tipRoot->SetActive(true);
  tipJumpEffect->PlayText(std::string(LoadingTipContent));
}

void RankingPanel::ShowLoadFailed() {
  SetContentVisible(false);
  tipRoot->SetActive(true);
  tipText->SetText(LoadFailedTipContent);
  tipJumpEffect->StopAndReset();
}

void RankingPanel::ShowContent() {
  tipJumpEffect->StopAndReset();
  tipRoot->SetActive(false);
  SetContentVisible(true);
}

void RankingPanel::OnClickViewCollection(std::shared_ptr<RankingEntryData> entry) {
  AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_Flip_02);
  // The row's button is added with SeAudio::None, so the sound above is the one heard for this
  // click.
  RankingService::Instance()->RequestOpenCollection(std::move(entry));
}

void RankingPanel::SetTemporaryVisible(bool isVisible) {
  if (!_rootCanvasGroup) return;
  // A visit may be asked for while the board is still fading in, whose fade would bring it back over the room.
  if (const Ref<PanelMotion> motion = GetNode().GetComponent<PanelMotion>()) motion->Settle();
  // Hides by alpha instead of closing, so the list, the cache and a running fetch survive a visit.
  // Input goes off along with it, so the unseen panel takes no touches meant for the room.
  _rootCanvasGroup->SetAlpha(isVisible ? 1 : 0);
  _rootCanvasGroup->SetInteractable(isVisible);
  _rootCanvasGroup->SetBlocksTouches(isVisible);
}

void RankingEntryItem::OnInit() {
  _avatarLoader = std::make_shared<WebImgLoader>();
  _defaultAvatarSprite = avatar->GetSprite();
}

void RankingEntryItem::OnBindData(const ScrollItem& data, int) {
  // The type asked for here has to match the shared pointer to const that FillList puts into the
  // cells.
  Bind(*data.Get<std::shared_ptr<const RankingEntryCellData>>());
}

void RankingEntryItem::Bind(const RankingEntryCellData& cellData) {
  const std::shared_ptr<RankingEntryData>& entry = cellData.Entry;
  if (!entry) return;
  nameText->SetText(entry->PlayerName);
  rankDescText->SetText(entry->RankDisplayText);
  ApplyPlace(entry->RankIndex);
  RankingPanel::ApplyRankStyle(rankIcon, entry->RankTier);
  // Covers a bind that comes before OnInit, since the next call dereferences the loader.
  if (!_avatarLoader) OnInit();
  RankingPanel::ApplyAvatar(*_avatarLoader, avatar, _defaultAvatarSprite, entry->AvatarUrl, this);

  // A reused row still carries the listener of its last player, and without this one tap would
  // open both collections.
  UIManagerExtend::RemoveListeners(lookBtn->Clicked, *this);
  lookBtn->GetNode().SetActive(entry->CanViewCollection);
  // The callback and the entry are copied into the listener, which therefore does not depend on
  // cellData after the bind.
  const auto onClick = cellData.OnClickViewCollection;
  UIManagerExtend::AddListener(lookBtn->Clicked, *this,
                               {this,
                                [onClick, entry] {
                                  if (onClick) onClick(entry);
                                }},
                               SeAudio::None);
}

void RankingEntryItem::ApplyPlace(int place) {
  // Places 1 to 3 show a medal with its own art, such as "No2" for place 2; place 4 shows a plain
  // number. Both groups are switched each time, because a reused row may come from the other kind.
  const bool isMedal = place >= 1 && place <= MedalPlaces;
  rankingText->GetNode().SetActive(!isMedal);
  No->SetActive(isMedal);
  NoBg->SetActive(isMedal);
  if (isMedal) {
    NoImage->SetSprite(SpriteCacheManager::Instance()->Get("AutoSource/UI/Ranking/No" + std::to_string(place)));
    NoRank->SetText(std::to_string(place));
  } else {
    rankingText->SetText(std::to_string(place));
  }
}

void RankingEntryItem::OnRecycle() {
  // A row waiting for reuse should neither receive a late avatar nor keep its last player's click
  // handler.
  if (_avatarLoader) _avatarLoader->Cancel();
  UIManagerExtend::RemoveListeners(lookBtn->Clicked, *this);
}

}  // namespace sprout
