/*
 * Fills a scroll list with made-up rows, adds one separate own row, and connects the buttons that
 * open and close the panel. List rows take their data through OnUpdateData, while the panel itself
 * calls OnInit and Show on the own row. Both ways end in Show, which sets the texts at once and
 * the avatar when its load finishes.
 */
#include "devtools/testscenes/CommonRankingPanel.h"

#include <fmt/format.h>

#include "engine/render/Sprite.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/UIPanel.h"

namespace sprout {

void CommonRankingNode::OnInit(const std::shared_ptr<IScrollContext>&) {
  // The own row is made again at each opening: what the last loader still fetches is not wanted.
  if (_avatarLoader) _avatarLoader->Cancel();
  _avatarLoader = std::make_shared<WebImgLoader>();
}

void CommonRankingNode::OnUpdateData(const ScrollItem& data, int) {
  // An item that holds another type leaves the row as it was.
  if (data.Is<RankingNode>()) Show(data.Get<RankingNode>());
}

void CommonRankingNode::Show(const RankingNode& row) {
  Name->SetText(row.Name);
  Score->SetText(row.Score);
  Rank->SetText(fmt::format("第{}名", row.Rank));
  // Makes Show work on a row whose OnInit has not run yet.
  if (!_avatarLoader) _avatarLoader = std::make_shared<WebImgLoader>();
  _avatarLoader->LoadTexture(
      row.Avatar, {this, [this](const std::shared_ptr<Texture>& texture) { OnAvatarLoaded(texture); }}, true);
}

void CommonRankingNode::OnAvatarLoaded(const std::shared_ptr<Texture>& texture) {
  // A failed load keeps the avatar that is shown.
  if (!texture || !Avatar) return;
  const std::shared_ptr<Sprite> sprite = Sprite::Create(texture);
  sprite->Pivot = Vec2(0.5f);
  Avatar->SetSprite(sprite);
}

void CommonRankingNode::OnDisable() {
  if (_avatarLoader) _avatarLoader->Cancel();
}

void CommonRankingPanel::OnInitView() {
  UIManagerExtend::AddListener(_closeBtn->Clicked, {this, [this] { CloseView(); }}, SeAudio::Btn_Back);
}

void CommonRankingPanel::OnOpenView(const SW_ViewData&) {
  std::vector<RankingNode> rows;
  for (int i = 0; i < DummyRows; ++i) {
    rows.push_back(
        {.Name = fmt::format("Name{}", i), .Avatar = AvatarUrl, .Score = fmt::format("Score{}", i), .Rank = i});
  }
  _commonScrollView->Init();
  _commonScrollView->UpdateData(rows);
  // OnInit does not use its context, so null will do. It has to come before Show: it cancels the
  // loader and replaces it, which would drop an avatar already requested.
  _myNode->OnInit(nullptr);
  _myNode->Show({.Name = "MyName", .Avatar = AvatarUrl, .Score = "MyScore", .Rank = 0});
}

void RankingSampleScene::Start() {
  const auto open = [] { UIManager::Instance()->OpenView(UIPanel::CommonRankingPanel); };
  UIManagerExtend::AddListener(_open->Clicked, {this, open}, SeAudio::Btn_Click);
  open();
}

}  // namespace sprout
