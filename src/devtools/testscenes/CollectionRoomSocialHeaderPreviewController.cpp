/*
 * Turns the numbers set on the component into calls on the header view. Each preview first checks
 * that a view is assigned, then rebuilds the mock likers and passes them on with the counts, so a
 * changed field shows at the next preview and not before. The visitor preview also hands over a
 * callback, through which a like changes the state and shows the visitor's side again.
 */
#include "devtools/testscenes/CollectionRoomSocialHeaderPreviewController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace sprout {

const std::array<std::string_view, 20> CollectionRoomSocialHeaderPreviewController::MockPlayerNames = {
    "晨露小番茄", "向日葵研究员", "薄荷不加糖", "仙人掌守夜人", "蒲公英快递", "青苔收藏家", "胡萝卜队长",
    "多肉慢慢长", "月光豌豆",     "松果咕噜",   "小雏菊日记",   "南瓜灯笼",   "竹笋冒尖尖", "葡萄藤下",
    "银杏书签",   "莲蓬吹泡泡",   "草莓观察员", "牵牛花闹钟",   "含羞草先生", "苔原漫步者",
};

void CollectionRoomSocialHeaderPreviewController::Start() {
  if (_ownerButton) _ownerButton->Clicked.Add(this, &CollectionRoomSocialHeaderPreviewController::PreviewOwner);
  if (_visitorButton) _visitorButton->Clicked.Add(this, &CollectionRoomSocialHeaderPreviewController::PreviewVisitor);
  if (_hideButton) _hideButton->Clicked.Add(this, &CollectionRoomSocialHeaderPreviewController::HidePreview);
  if (PlayOnStart) PreviewOwner();
}

bool CollectionRoomSocialHeaderPreviewController::HasView() const {
  if (SocialHeaderView) return true;
  Log::Warning("[CollectionRoomSocialHeaderPreview] SocialHeaderView must be assigned before a preview");
  return false;
}

int64_t CollectionRoomSocialHeaderPreviewController::DisplayedLikeCount() const {
  // With the sync on, LikeCount is ignored: a RecentLikeCount of 20 shows 20, and -3 shows 0. The
  // number is not capped by the name table, so 50 shows 50 beside a list of 20.
  return SyncDisplayLikeCountWithRecentLikeCount ? std::max(0, RecentLikeCount) : LikeCount;
}

void CollectionRoomSocialHeaderPreviewController::BuildPreviewLikes() {
  _previewLikes.clear();
  // Keeps the count within 0 to 20, so that the index below stays inside MockPlayerNames.
  const int count = std::min(std::max(0, RecentLikeCount), int(MockPlayerNames.size()));
  for (int i = 0; i < count; ++i) {
    _previewLikes.push_back({.PlayerId = fmt::format("preview_like_user_{}", i + 1),
                             .PlayerName = std::string(MockPlayerNames[size_t(i)]),
                             .AvatarUrl = "",
                             .CreatedAt = fmt::format("2026-04-15 10:{:02}:00", i)});
  }
}

void CollectionRoomSocialHeaderPreviewController::PreviewOwner() {
  if (!HasView()) return;
  BuildPreviewLikes();
  SocialHeaderView->ShowSelfSocial(VisitCount, DisplayedLikeCount(), _previewLikes);
}

void CollectionRoomSocialHeaderPreviewController::PreviewVisitor() {
  if (!HasView()) return;
  BuildPreviewLikes();
  SocialHeaderView->ShowVisitorSocial(VisitCount, DisplayedLikeCount(), _previewLikes, VisitorLikedByMe, VisitorBusy,
                                      [self = Ref<CollectionRoomSocialHeaderPreviewController>(this)] {
                                        if (self) self->OnVisitorLike();
                                      });
}

void CollectionRoomSocialHeaderPreviewController::HidePreview() {
  if (!HasView()) return;
  SocialHeaderView->Hide();
}

void CollectionRoomSocialHeaderPreviewController::OnVisitorLike() {
  if (VisitorBusy) return;
  VisitorLikedByMe = !VisitorLikedByMe;
  // With the sync off, a like takes 128 to 129 and the next press takes it back. With it on, only
  // the flag changes.
  if (!SyncDisplayLikeCountWithRecentLikeCount)
    LikeCount = std::max<int64_t>(0, LikeCount + (VisitorLikedByMe ? 1 : -1));
  PreviewVisitor();
}

}  // namespace sprout
