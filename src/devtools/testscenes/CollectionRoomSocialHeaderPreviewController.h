#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "collection/room/CollectionRoomOpenArgs.h"
#include "collection/room/screens/CollectionRoomSocialHeaderView.h"
#include "engine/ui/controls/Button.h"

namespace sprout {

// The developer scene `header`: the collection room's social strip with made-up visits, likes and likers, as the owner
// and as a visitor sees it.
class CollectionRoomSocialHeaderPreviewController : public Component {
 public:
  static const std::array<std::string_view, 20> MockPlayerNames;

  Ref<CollectionRoomSocialHeaderView> SocialHeaderView;
  int64_t VisitCount = 2687;
  int64_t LikeCount = 128;
  int RecentLikeCount = 20;
  bool SyncDisplayLikeCountWithRecentLikeCount = true;
  bool PlayOnStart = true;
  bool VisitorLikedByMe = false;
  bool VisitorBusy = false;

  void PreviewOwner();
  void PreviewVisitor();
  void HidePreview();
  // What the visitor's like button does.
  void OnVisitorLike();
  // Shortcuts for the developer's tools.
  void Replay() { PreviewOwner(); }

  int64_t DisplayedLikeCount() const;
  const std::vector<CollectionRoomCloudLikeUserData>& PreviewLikes() const { return _previewLikes; }

 protected:
  void Start() override;

 private:
  bool HasView() const;
  void BuildPreviewLikes();

  std::vector<CollectionRoomCloudLikeUserData> _previewLikes;
  // The scene's buttons for the three previews; any may be left out.
  Ref<Button> _ownerButton;
  Ref<Button> _visitorButton;
  Ref<Button> _hideButton;

  FIELDS_DERIVED(CollectionRoomSocialHeaderPreviewController, Component, SocialHeaderView, VisitCount, LikeCount,
                 RecentLikeCount, SyncDisplayLikeCountWithRecentLikeCount, PlayOnStart, VisitorLikedByMe, VisitorBusy,
                 _ownerButton, _visitorButton, _hideButton)
};

}  // namespace sprout
