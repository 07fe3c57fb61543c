#pragma once

#include <memory>

#include "collection/room/CollectionRoomCloudTypes.h"
#include "collection/room/CollectionRoomOpenArgs.h"
#include "engine/core/Object.h"
#include "engine/flow/Task.h"
#include "institute/ranking/RankingProviders.h"

namespace sprout {

class RankingPanel;

// Opens a listed player's room in "BagPanel" as a visitor, with the ranking screen hidden beneath it.
class RankingCollectionGateway : public IRankingCollectionGateway, public Object {
 public:
  explicit RankingCollectionGateway(Ref<RankingPanel> ownerPanel) : _ownerPanel(std::move(ownerPanel)) {}

  void OpenCollection(std::shared_ptr<RankingEntryData> entry) override;
  Task<> OpenCollectionAsync(std::shared_ptr<RankingEntryData> entry);
  Task<std::shared_ptr<CollectionRoomOpenArgs>> BuildVisitorOpenArgsAsync(std::shared_ptr<RankingEntryData> entry);
  void OpenCollectionRoom(std::shared_ptr<CollectionRoomOpenArgs> openArgs);
  // True when a failure was reported.
  bool HandleLoadFailure(const std::shared_ptr<CollectionRoomCloudLoadResult>& loadResult);
  void HandleVisitorClose();

  bool IsOpening() const { return _isOpening; }

 private:
  void SetOwnerVisible(bool isVisible);

  Ref<RankingPanel> _ownerPanel;
  bool _isOpening = false;
};

}  // namespace sprout
