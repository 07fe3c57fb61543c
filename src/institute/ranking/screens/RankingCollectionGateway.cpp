/*
 * Turns a tap on a ranking row into a visit to that player's collection room. The request first
 * gathers opening arguments, from the snapshot on the entry or else from the cloud, then hides the
 * ranking panel and opens the room over it. A fetch problem ends in a tip and no arguments, while
 * a failed opening travels as an exception that brings the panel back. Closing the room calls
 * HandleVisitorClose, which shows the panel again.
 */
#include "institute/ranking/screens/RankingCollectionGateway.h"

#include <stdexcept>

#include "collection/room/CollectionRoomCloudService.h"
#include "engine/core/Log.h"
#include "institute/ranking/screens/RankingPanel.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/UIPanel.h"

namespace sprout {
namespace {

std::string_view LoadFailureMessage(CollectionRoomCloudLoadStatus status) {
  switch (status) {
    case CollectionRoomCloudLoadStatus::Success:
      // An empty message stands for success, and HandleLoadFailure relies on that, so every
      // failure needs some text.
      return {};
    case CollectionRoomCloudLoadStatus::CloudNotConfigured:
      return "Nimbo 配置未填写，暂时无法查看公开收藏室";
    case CollectionRoomCloudLoadStatus::AuthUnavailable:
      return "当前云端会话未就绪，请稍后再试";
    case CollectionRoomCloudLoadStatus::InvalidTarget:
      return "该排行榜玩家缺少有效身份标识";
    case CollectionRoomCloudLoadStatus::SnapshotMissing:
      return "该玩家暂未上传可公开查看的收藏室";
    case CollectionRoomCloudLoadStatus::SnapshotInvalid:
      return "该玩家的公开收藏室数据已损坏";
    case CollectionRoomCloudLoadStatus::Failed:
    default:
      return "获取该玩家收藏室失败，请稍后重试";
  }
}

}  // namespace

void RankingCollectionGateway::OpenCollection(std::shared_ptr<RankingEntryData> entry) {
  // The task is not awaited, so the caller learns nothing of the outcome; the coroutine reports
  // standard exceptions itself.
  OpenCollectionAsync(std::move(entry));
}

void RankingCollectionGateway::SetOwnerVisible(bool isVisible) {
  if (_ownerPanel) _ownerPanel->SetTemporaryVisible(isVisible);
}

Task<> RankingCollectionGateway::OpenCollectionAsync(std::shared_ptr<RankingEntryData> entry) {
  if (!entry) co_return;
  // One request at a time: a second tap during a fetch gets a tip, or two rooms could open one
  // after the other.
  if (_isOpening) {
    UIManagerExtend::OpenPropTip("正在拉取该玩家的收藏室，请稍候");
    co_return;
  }
  _isOpening = true;
  try {
    std::shared_ptr<CollectionRoomOpenArgs> openArgs = co_await BuildVisitorOpenArgsAsync(entry);
    // Null arguments mean that the reason has already been shown as a tip, so nothing more is said
    // here.
    if (openArgs) OpenCollectionRoom(std::move(openArgs));
  } catch (const std::exception& error) {
    Log::Error("[RankingCollectionGateway] 打开访客收藏室失败：{0}", error.what());
    SetOwnerVisible(true);
    UIManagerExtend::OpenPropTip("打开该玩家的收藏室失败，请稍后重试");
  }
  // Reached after success, null arguments and a caught exception alike. Left set, the flag would
  // turn away later requests.
  _isOpening = false;
}

Task<std::shared_ptr<CollectionRoomOpenArgs>> RankingCollectionGateway::BuildVisitorOpenArgsAsync(
    std::shared_ptr<RankingEntryData> entry) {
  const Ref<RankingCollectionGateway> self = this;
  auto openArgs = std::make_shared<CollectionRoomOpenArgs>();
  openArgs->Mode = CollectionRoomMode::Visitor;
  openArgs->OnVisitorClose = [self] {
    if (self) self->HandleVisitorClose();
  };
  // An entry that carries its own snapshot needs no cloud call. HasSocialData and the like and
  // visit counts keep their defaults on this path.
  if (entry->CollectionSnapshot) {
    openArgs->PlayerId = entry->PlayerId;
    openArgs->PlayerName = entry->PlayerName;
    openArgs->TargetSaveData = entry->CollectionSnapshot;
    co_return openArgs;
  }

  const std::shared_ptr<CollectionRoomCloudLoadResult> loaded =
      co_await CollectionRoomCloudService::Instance()->LoadVisitorCollectionAsync(entry->PlayerId);
  // Also catches a null result, so the lines below can dereference it.
  if (HandleLoadFailure(loaded)) co_return nullptr;
  if (loaded->Snapshot) {
    // Fills in just what the row lacks, and does so before the name is copied into the arguments.
    // The entry is shared, so its other holders see the added name and avatar too.
    if (entry->PlayerName.empty()) entry->PlayerName = loaded->Snapshot->PlayerName;
    if (entry->AvatarUrl.empty()) entry->AvatarUrl = loaded->Snapshot->PlayerAvatarUrl;
  }
  // A successful status can still come without save data, which needs its own tip.
  if (!loaded->SaveData) {
    UIManagerExtend::OpenPropTip("该玩家当前没有可查看的收藏室快照");
    co_return nullptr;
  }
  openArgs->PlayerId = entry->PlayerId;
  openArgs->PlayerName = entry->PlayerName;
  openArgs->TargetSaveData = loaded->SaveData;
  openArgs->HasSocialData = true;
  openArgs->LikeCount = loaded->LikeCount;
  openArgs->TodayLikeCount = loaded->TodayLikeCount;
  openArgs->VisitCount = loaded->VisitCount;
  openArgs->LikedByMe = loaded->LikedByMe;
  openArgs->LikeResetAt = loaded->LikeResetAt;
  co_return openArgs;
}

bool RankingCollectionGateway::HandleLoadFailure(const std::shared_ptr<CollectionRoomCloudLoadResult>& loadResult) {
  const std::string_view message =
      loadResult ? LoadFailureMessage(loadResult->Status) : LoadFailureMessage(CollectionRoomCloudLoadStatus::Failed);
  // For example, SnapshotMissing yields a text, so the tip shows and the caller stops; Success
  // yields an empty one and the caller goes on.
  if (message.empty()) return false;
  UIManagerExtend::OpenPropTip(message);
  return true;
}

void RankingCollectionGateway::OpenCollectionRoom(std::shared_ptr<CollectionRoomOpenArgs> openArgs) {
  SetOwnerVisible(false);
  try {
    // A refusal becomes an exception, so it takes the same path as one thrown by OpenView itself.
    if (!UIManager::Instance()->OpenView(UIPanel::BagPanel, SW_ViewData(std::move(openArgs)))) {
      throw std::runtime_error("收藏室界面没有打开");
    }
  } catch (...) {
    SetOwnerVisible(true);
    // Passed on so that OpenCollectionAsync can log it and show the tip.
    throw;
  }
}

void RankingCollectionGateway::HandleVisitorClose() {
  SetOwnerVisible(true);
}

}  // namespace sprout
