#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collection/room/CollectionRoomOpenArgs.h"
#include "engine/flow/Cancellation.h"
#include "engine/flow/Task.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/graphics/Image.h"
#include "framework/http/WebImgLoader.h"
#include "ui/widgets/buttons/QButton.h"
#include "ui/widgets/texts/TextNumber.h"

namespace sprout {

class BasilTween;

// One place of the likers' carousel, as the layout gives it.
struct LikeCarouselSlotView {
  Ref<Node> Root;
  // Fades the whole slot when it sits on Root; elsewhere it is held at 1 and the graphics fade one by one.
  Ref<AlphaGroup> CanvasGroup;
  Ref<Image> Avatar;
  Ref<Label> NameText;

  FIELDS(LikeCarouselSlotView, Root, CanvasGroup, Avatar, NameText)
};

// The strip at the top of the collection room: visits and likes, a like button in another player's room, and a
// carousel in which the latest likers float up one after another. It shows what its host hands it, reports presses
// of the like button to the host, and fetches nothing but the likers' avatars.
class CollectionRoomSocialHeaderView : public Component {
 public:
  static constexpr std::string_view EmptyPlayerName = "玩家";
  static constexpr std::string_view SelfCarouselMessage = "点赞了你";
  static constexpr std::string_view VisitorCarouselMessage = "点赞了";
  static constexpr int MaxCarouselVisibleCount = 3;
  static constexpr float CountDuration = 0.25f;

  // Once per header; every other operation calls it first.
  void Initialize();
  void ShowEmpty() { ShowEmpty(true); }
  void ShowEmpty(bool isSelfMode);
  void ShowSelfSocial(int64_t visitCount, int64_t likeCount,
                      const std::vector<CollectionRoomCloudLikeUserData>& recentLikes);
  // Without an action, or while busy, the like button cannot be pressed.
  void ShowVisitorSocial(int64_t visitCount, int64_t likeCount,
                         const std::vector<CollectionRoomCloudLikeUserData>& recentLikes, bool likedByMe, bool isBusy,
                         std::function<void()> onClickLike);
  void Hide();

  Ref<TextNumber> GetSelfVisitText() const { return SelfVisitText; }
  Ref<TextNumber> GetSelfLikeText() const { return SelfLikeText; }
  Ref<TextNumber> GetVisitorVisitText() const { return VisitorVisitText; }
  Ref<TextNumber> GetVisitorLikeText() const { return VisitorLikeText; }
  Ref<QButton> GetVisitorLikeButton() const { return VisitorLikeButton; }

  // What the carousel works out, open to the developer scene and the tests.
  float ScaledDuration(float seconds) const;
  float TotalEntryDuration() const;
  float RestartDelay() const;
  float RetryDelay() const;
  // The liker's id, else the avatar's address, else the name.
  static std::string LikeKey(const CollectionRoomCloudLikeUserData& like);
  bool IsCarouselRunning() const { return _carouselCancel.has_value(); }
  const std::vector<CollectionRoomCloudLikeUserData>& RecentLikes() const { return _recentLikes; }
  int SlotCount() const { return int(_slots.size()); }
  // The likes shown by each slot now; empty for a slot that is idle.
  std::vector<std::string> ActiveLikeKeys() const;

  // Layout values that may replace the defaults.
  float CarouselMoveDistance = 40;
  float CarouselFadeInDuration = 0.2f;
  float CarouselStayDuration = 1.2f;
  float CarouselFadeOutDuration = 1.1f;
  float CarouselRestartDelay = 0.85f;
  float CarouselTimeScale = 1.5f;

 protected:
  void OnDestroy() override;

 private:
  struct LikeCarouselSlotRuntime {
    LikeCarouselSlotView View;
    std::shared_ptr<WebImgLoader> Loader;
    std::shared_ptr<BasilTween> Tween;
    Vec2 BaseAnchoredPosition{0};
    std::shared_ptr<Sprite> DefaultAvatarSprite;
    Color DefaultAvatarColor;
    std::string ActiveLikeKey;
    bool IsPlaying = false;
    int PlayVersion = 0;
    bool UseCanvasGroupAlpha = false;
    std::vector<Ref<Graphic>> AlphaTargets;
    std::vector<float> AlphaTargetBaseAlphas;
    float CurrentAlpha = 0;
    double BusyUntilUnscaledTime = 0;
  };

  void SetupSlots();
  Vec2 SpawnPosition() const;
  void CacheAlphaTargets(LikeCarouselSlotRuntime& slot);
  static void SetSlotAlpha(LikeCarouselSlotRuntime& slot, float alpha);
  static void ResetSlotLook(LikeCarouselSlotRuntime& slot);
  void ShowEmptyState(bool isSelfMode);
  void UpdateRecentLikes(const std::vector<CollectionRoomCloudLikeUserData>& recentLikes);
  void StartCarousel();
  void StopCarousel();
  Task<> CarouselLoopAsync(CancellationToken token);
  bool TryPlayNextEntry(CancellationToken token);
  Task<> PlayEntryAsync(int slotIndex, CollectionRoomCloudLikeUserData like, CancellationToken token);
  Task<> RunEntrySequenceAsync(int slotIndex, int version, CancellationToken token);
  void ApplyEntryStep(LikeCarouselSlotRuntime& slot, float progress) const;
  void LoadAvatar(int slotIndex, const std::string& url);
  void OnAvatarLoaded(int slotIndex, std::shared_ptr<WebImgLoader> loader, std::string url,
                      std::shared_ptr<Texture> texture);
  void ApplyLikedLook(bool liked);
  void CacheDefaultLikeSprite();
  void OnLikeClicked();
  void ReleaseAvatarSprites();
  static void ShowNumber(const Ref<TextNumber>& label, int64_t value);
  static void SetShown(const Ref<Node>& node, bool shown);
  bool IsPlayingAt(const LikeCarouselSlotRuntime& slot, double now) const;

  Ref<Node> SocialRoot;
  Ref<Node> Selfzan;
  Ref<TextNumber> SelfVisitText;
  Ref<TextNumber> SelfLikeText;
  Ref<Node> Visitzan;
  Ref<TextNumber> VisitorVisitText;
  Ref<TextNumber> VisitorLikeText;
  Ref<QButton> VisitorLikeButton;
  Ref<Image> VisitorLikeButtonImage;
  // The like button's look in a room this player likes.
  std::shared_ptr<Sprite> VisitorLikeButtonSelectedSprite;
  Ref<Node> CarouselRoot;
  Ref<Node> CarouselSpawnAnchor;
  std::vector<LikeCarouselSlotView> CarouselSlots = std::vector<LikeCarouselSlotView>(3);

  std::vector<CollectionRoomCloudLikeUserData> _recentLikes;
  std::map<std::string, std::shared_ptr<Sprite>> _avatarSprites;
  std::vector<LikeCarouselSlotRuntime> _slots;
  std::function<void()> _likeAction;
  std::optional<CancellationSource> _carouselCancel;
  int _nextLikeIndex = 0;
  bool _initialized = false;
  bool _hasDefaultLikeSprite = false;
  std::shared_ptr<Sprite> _defaultLikeSprite;
  std::string _carouselMessage{SelfCarouselMessage};

  FIELDS_DERIVED(CollectionRoomSocialHeaderView, Component, SocialRoot, Selfzan, SelfVisitText, SelfLikeText, Visitzan,
                 VisitorVisitText, VisitorLikeText, VisitorLikeButton, VisitorLikeButtonImage,
                 VisitorLikeButtonSelectedSprite, CarouselRoot, CarouselSpawnAnchor, CarouselSlots,
                 CarouselMoveDistance, CarouselFadeInDuration, CarouselStayDuration, CarouselFadeOutDuration,
                 CarouselRestartDelay, CarouselTimeScale)
};

}  // namespace sprout
