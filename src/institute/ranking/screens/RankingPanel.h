/*
 * Declares a screen that shows one of four ranking boards at a time and the list row that draws
 * one entry. The tab handlers all pass through SwitchBoard, which takes the board to show, and a
 * RankingEntryCellData carries an entry to its row together with the callback for a visit, so a
 * row needs no pointer to the panel. The panel holds the board now shown, its result and a cache
 * of results by board. Both classes list their scene references in FIELDS_DERIVED and keep their
 * run-time state out of it.
 */
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>

#include "engine/flow/Task.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/graphics/Image.h"
#include "framework/http/WebImgLoader.h"
#include "institute/ranking/RankingData.h"
#include "institute/ranking/screens/TextJumpLoopEffect.h"
#include "ui/scroll/cells/QCommonScrollCell.h"
#include "ui/scroll/view/QCommonScrollView.h"
#include "ui/tween/BasilAnim.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// One item of the ranking list.
struct RankingEntryCellData {
  // Entry and callback travel together. The callback takes its shared_ptr by value, so whoever
  // receives it shares ownership of the entry even if the list is refilled meanwhile.
  std::shared_ptr<RankingEntryData> Entry;
  std::function<void(std::shared_ptr<RankingEntryData>)> OnClickViewCollection;
};

// The four leaderboards as tabs, the player's own standing below them, and a visit to any listed player's room.
class RankingPanel : public SW_AbstractModule {
 public:
  static constexpr std::string_view LoadingTipContent = "网络正在加载中.....";
  static constexpr std::string_view LoadFailedTipContent = "排行榜加载失败，请稍后重试";
  static constexpr std::string_view LocalBoardsNote = "离线榜单：由本机生成";

  static std::string_view BoardTitle(RankingBoardType boardType);
  // The tier's badge; the top rank shows the one below it.
  static void ApplyRankStyle(const Ref<Image>& image, EResearchRank rankTier);
  // The default sprite at once, then the picture at that address when it is a web address.
  static void ApplyAvatar(WebImgLoader& loader, const Ref<Image>& image, const std::shared_ptr<Sprite>& fallback,
                          const std::string& url, const Object* owner);

  void SwitchBoard(RankingBoardType boardType);
  void OnClickNationalBoard() { SwitchBoard(RankingBoardType::National); }
  void OnClickMonthlyBoard() { SwitchBoard(RankingBoardType::Monthly); }
  void OnClickFriendBoard() { SwitchBoard(RankingBoardType::Friend); }
  void OnClickHighScoreBoard() { SwitchBoard(RankingBoardType::HighScore); }
  void OnClickViewCollection(std::shared_ptr<RankingEntryData> entry);
  // Hides the screen while a visited room lies over it, without closing it.
  void SetTemporaryVisible(bool isVisible);

  RankingBoardType CurrentBoard() const { return _currentBoardType; }
  // Hands out a reference to the member itself, not a snapshot: it shows whatever _currentResult
  // holds later. Copy the shared_ptr to keep one result across a change of board.
  const std::shared_ptr<RankingResult>& CurrentResult() const { return _currentResult; }

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;
  void OnCloseView() override;

 private:
  Task<> RefreshView();
  void RefreshTabs();
  void FillList();
  void FillSelf();
  void ShowLoading();
  void ShowLoadFailed();
  void ShowContent();
  void SetContentVisible(bool isVisible);
  Ref<Button> TabButton(RankingBoardType boardType) const;
  Ref<BasilAnimBase> TabAnim(RankingBoardType boardType) const;
  void PlayTabAnim(RankingBoardType boardType, bool isLeaving);
  bool IsOpen() const;

  Ref<QCommonScrollView> scrollView;
  Ref<Button> board1Btn, board2Btn, board3Btn, board4Btn;
  // Unlike the buttons above, these four are listed without Required, so code that plays them
  // can't assume that each one is set.
  Ref<BasilAnimBase> board1Anim, board2Anim, board3Anim, board4Anim;
  Ref<Button> QuitBtn;
  Ref<Label> Title;
  Ref<Node> myRankRoot;
  Ref<Label> myRankingText;
  Ref<Image> myAvatar;
  Ref<Label> myNameText;
  Ref<Image> myRankIcon;
  Ref<Label> myRankDescText;
  Ref<Label> myStatusText;
  Ref<Node> tipRoot;
  Ref<Label> tipText;
  Ref<TextJumpLoopEffect> tipJumpEffect;
  // Says that the boards were made on this machine.
  Ref<Label> localNote;

  RankingBoardType _currentBoardType = RankingBoardType::National;
  std::shared_ptr<RankingResult> _currentResult;
  std::shared_ptr<WebImgLoader> _myAvatarLoader;
  std::shared_ptr<Sprite> _defaultMyAvatarSprite;
  int _refreshVersion = 0;
  Ref<AlphaGroup> _rootCanvasGroup;
  // At most one result per board, under its type as key. The values are shared, so _currentResult
  // can point at a cached result without copying it, and a change made through one is seen through
  // the other.
  std::map<RankingBoardType, std::shared_ptr<RankingResult>> _boardResultCache;

  // A reference declared above enters this list only by hand. The members with a leading
  // underscore are left out: they are state of the running panel.
  FIELDS_DERIVED(RankingPanel, SW_AbstractModule, (scrollView, Required), (board1Btn, Required), (board2Btn, Required),
                 (board3Btn, Required), (board4Btn, Required), board1Anim, board2Anim, board3Anim, board4Anim,
                 (QuitBtn, Required), (Title, Required), (myRankRoot, Required), (myRankingText, Required),
                 (myAvatar, Required), (myNameText, Required), (myRankIcon, Required), (myRankDescText, Required),
                 (myStatusText, Required), (tipRoot, Required), (tipText, Required), (tipJumpEffect, Required),
                 localNote)
};

// One row of the ranking list.
class RankingEntryItem : public QScrollCellLogic {
 public:
  void OnInit() override;
  void OnBindData(const ScrollItem& data, int index) override;
  void OnRecycle() override;

  void Bind(const RankingEntryCellData& cellData);

 private:
  void ApplyPlace(int place);

  Ref<Label> rankingText;
  Ref<Image> avatar;
  Ref<Label> nameText;
  Ref<Image> rankIcon;
  Ref<Label> rankDescText;
  Ref<Button> lookBtn;
  Ref<Node> No;
  Ref<Node> NoBg;
  Ref<Image> NoImage;
  Ref<Label> NoRank;

  // A row has a place of its own for loader and fallback sprite, apart from the panel's pair for
  // the player's avatar.
  std::shared_ptr<WebImgLoader> _avatarLoader;
  std::shared_ptr<Sprite> _defaultAvatarSprite;

  FIELDS_DERIVED(RankingEntryItem, QScrollCellLogic, (rankingText, Required), (avatar, Required), (nameText, Required),
                 (rankIcon, Required), (rankDescText, Required), (lookBtn, Required), (No, Required), (NoBg, Required),
                 (NoImage, Required), (NoRank, Required))
};

}  // namespace sprout
