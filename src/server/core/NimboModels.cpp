#include "server/core/NimboModels.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

NimboListPtr NimboModelMapper::ExtractList(const NimboValue& /*value*/) {
  NotBuilt();
  return {};
}

NimboMap NimboModelMapper::ExtractObject(const NimboValue& /*value*/) {
  NotBuilt();
  return {};
}

std::shared_ptr<NimboAnnouncementItem> NimboModelMapper::ToAnnouncementItem(const NimboMap& /*value*/) {
  NotBuilt();
  return {};
}

std::vector<NimboAnnouncementItem> NimboModelMapper::ToAnnouncementItems(const NimboValue& /*value*/) {
  NotBuilt();
  return {};
}

std::shared_ptr<NimboArchiveSlot> NimboModelMapper::ToArchiveSlot(const NimboMap& /*value*/) {
  NotBuilt();
  return {};
}

std::vector<NimboArchiveSlot> NimboModelMapper::ToArchiveSlots(const NimboValue& /*value*/) {
  NotBuilt();
  return {};
}

std::shared_ptr<NimboArchiveMeta> NimboModelMapper::ToArchiveMeta(const NimboMap& /*value*/) {
  NotBuilt();
  return {};
}

std::shared_ptr<NimboArchiveUploadResult> NimboModelMapper::ToArchiveUploadResult(const NimboMap& /*value*/) {
  NotBuilt();
  return {};
}

NimboBootstrapResult NimboModelMapper::ToBootstrapResult(const NimboMap& /*value*/) {
  NotBuilt();
  return {};
}

NimboConfigCurrent NimboModelMapper::ToConfigCurrent(const NimboMap& /*value*/) {
  NotBuilt();
  return {};
}

NimboLoginResult NimboModelMapper::ToLoginResult(const NimboMap& /*value*/) {
  NotBuilt();
  return {};
}

std::shared_ptr<NimboProfile> NimboModelMapper::ToProfile(const NimboMap& /*value*/) {
  NotBuilt();
  return {};
}

NimboPlayerMe NimboModelMapper::ToPlayerMe(const NimboMap& /*value*/) {
  NotBuilt();
  return {};
}

std::shared_ptr<NimboLeaderboardEntry> NimboModelMapper::ToLeaderboardEntry(const NimboMap& /*value*/) {
  NotBuilt();
  return {};
}

std::vector<NimboLeaderboardEntry> NimboModelMapper::ToLeaderboardEntries(const NimboValue& /*value*/) {
  NotBuilt();
  return {};
}

std::shared_ptr<NimboLeaderboardPlayerRank> NimboModelMapper::ToLeaderboardPlayerRank(const NimboMap& /*value*/) {
  NotBuilt();
  return {};
}

std::shared_ptr<NimboRankSeasonInfo> NimboModelMapper::ToRankSeasonInfo(const NimboMap& /*value*/) {
  NotBuilt();
  return {};
}

std::vector<NimboRankSeasonInfo> NimboModelMapper::ToRankSeasonInfos(const NimboValue& /*value*/) {
  NotBuilt();
  return {};
}

std::shared_ptr<NimboSpaceView> NimboModelMapper::ToSpaceView(const NimboMap& /*value*/) {
  NotBuilt();
  return {};
}

std::shared_ptr<NimboSpaceStats> NimboModelMapper::ToSpaceStats(const NimboMap& /*value*/) {
  NotBuilt();
  return {};
}

std::shared_ptr<NimboSpaceContentUpdateResult> NimboModelMapper::ToSpaceContentUpdateResult(const NimboMap& /*value*/) {
  NotBuilt();
  return {};
}

std::shared_ptr<NimboSpaceLikeResult> NimboModelMapper::ToSpaceLikeResult(const NimboMap& /*value*/) {
  NotBuilt();
  return {};
}

std::shared_ptr<NimboSpaceLikeItem> NimboModelMapper::ToSpaceLikeItem(const NimboMap& /*value*/) {
  NotBuilt();
  return {};
}

std::vector<NimboSpaceLikeItem> NimboModelMapper::ToSpaceLikeItems(const NimboValue& /*value*/) {
  NotBuilt();
  return {};
}

std::shared_ptr<NimboSpaceVisit> NimboModelMapper::ToSpaceVisit(const NimboMap& /*value*/) {
  NotBuilt();
  return {};
}

std::vector<NimboSpaceVisit> NimboModelMapper::ToSpaceVisits(const NimboValue& /*value*/) {
  NotBuilt();
  return {};
}

}  // namespace sprout
