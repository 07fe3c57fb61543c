/*
 * Shows a room's visit and like counts, either for the owner or for a visitor with a like button,
 * and runs a carousel of recent likers. The public show calls set up the slots on first use, fill
 * in the numbers and hand the likes to UpdateRecentLikes, which restarts the carousel. One loop
 * picks a free slot and the next like not already on screen, starts that entry without waiting for
 * it, then sleeps before the next. Each entry fades and rises through a tween while its avatar
 * loads separately. Slots are reused, so work that finishes late must prove by its play version or
 * its loader that the slot is still its own.
 */
#include "collection/room/screens/CollectionRoomSocialHeaderView.h"

#include <algorithm>
#include <limits>

#include "engine/core/FrameLoop.h"
#include "engine/flow/Waits.h"
#include "ui/tween/BasilTween.h"

namespace sprout {
namespace {

// The wait before trying again when no playing slot gives a usable end time.
constexpr float RetryDelaySeconds = 0.05f;
// A floor for the loop's waits: even with zero durations the carousel pauses between passes
// instead of spinning.
constexpr float ShortestDelaySeconds = 0.01f;

// Slot end times and the loop's delays both use unscaled time, so they stay comparable when game
// time is slowed or paused.
double Now() {
  return FrameLoop::Get().Unscaled();
}

// Compares just the first four characters, ignoring ASCII case, so "http" and "HTTPS" both pass.
// Shorter strings are rejected first.
bool IsWebAddress(const std::string& url) {
  if (url.size() < 4) return false;
  std::string head = url.substr(0, 4);
  std::ranges::transform(head, head.begin(), [](char c) { return char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  return head == "http";
}

}  // namespace

// Runs once; the show calls and Hide go through it, so they work in any order. The flag is set
// before ShowEmptyState, which relies on the slots already being there.
void CollectionRoomSocialHeaderView::Initialize() {
  if (_initialized) return;
  SetupSlots();
  if (VisitorLikeButton) {
    // Removing first keeps the handler registered once, so one click cannot run the like action
    // twice.
    VisitorLikeButton->Clicked.Remove({this, &CollectionRoomSocialHeaderView::OnLikeClicked});
    VisitorLikeButton->Clicked.Add(this, &CollectionRoomSocialHeaderView::OnLikeClicked);
  }
  _initialized = true;
  ShowEmptyState(true);
}

void CollectionRoomSocialHeaderView::ShowEmpty(bool isSelfMode) {
  Initialize();
  ShowEmptyState(isSelfMode);
}

// Leaves no trace of the room shown before: likes, carousel position and like action are dropped,
// and the counts go to 0. Does not call Initialize, which itself ends here.
void CollectionRoomSocialHeaderView::ShowEmptyState(bool isSelfMode) {
  StopCarousel();
  _recentLikes.clear();
  _nextLikeIndex = 0;
  _likeAction = nullptr;
  SetShown(Selfzan, isSelfMode);
  SetShown(Visitzan, !isSelfMode);
  for (const Ref<TextNumber>& label : {SelfVisitText, SelfLikeText, VisitorVisitText, VisitorLikeText}) {
    ShowNumber(label, 0);
  }
  // Until ShowVisitorSocial supplies an action, a visitor gets no button at all, and it is left in
  // the unliked look.
  if (!isSelfMode && VisitorLikeButton) {
    SetShown(&VisitorLikeButton->GetNode(), false);
    VisitorLikeButton->SetInteractable(false);
    CacheDefaultLikeSprite();
    ApplyLikedLook(false);
  }
  SetShown(SocialRoot, true);
}

void CollectionRoomSocialHeaderView::ShowSelfSocial(int64_t visitCount, int64_t likeCount,
                                                    const std::vector<CollectionRoomCloudLikeUserData>& recentLikes) {
  Initialize();
  SetShown(SocialRoot, true);
  SetShown(Selfzan, true);
  SetShown(Visitzan, false);
  ShowNumber(SelfVisitText, visitCount);
  ShowNumber(SelfLikeText, likeCount);
  _likeAction = nullptr;
  // Must be set before UpdateRecentLikes, because each entry reads the message when it starts.
  _carouselMessage = SelfCarouselMessage;
  UpdateRecentLikes(recentLikes);
}

void CollectionRoomSocialHeaderView::ShowVisitorSocial(int64_t visitCount, int64_t likeCount,
                                                       const std::vector<CollectionRoomCloudLikeUserData>& recentLikes,
                                                       bool likedByMe, bool isBusy, std::function<void()> onClickLike) {
  Initialize();
  StopCarousel();
  SetShown(SocialRoot, true);
  SetShown(Selfzan, false);
  SetShown(Visitzan, true);
  ShowNumber(VisitorVisitText, visitCount);
  ShowNumber(VisitorLikeText, likeCount);
  _likeAction = std::move(onClickLike);
  if (VisitorLikeButton) {
    SetShown(&VisitorLikeButton->GetNode(), true);
    // Without an action, or while a like is still being processed, the button stays visible but
    // cannot be pressed.
    VisitorLikeButton->SetInteractable(_likeAction != nullptr && !isBusy);
  }
  // The default sprite has to be saved before the liked look can replace it; otherwise there would
  // be nothing to return to after an unlike.
  CacheDefaultLikeSprite();
  ApplyLikedLook(likedByMe);
  _carouselMessage = VisitorCarouselMessage;
  UpdateRecentLikes(recentLikes);
}

// Drops the like action as well as hiding the nodes, so a click arriving afterwards does nothing.
// A later show call turns SocialRoot back on.
void CollectionRoomSocialHeaderView::Hide() {
  Initialize();
  StopCarousel();
  _likeAction = nullptr;
  SetShown(Selfzan, false);
  SetShown(Visitzan, false);
  if (VisitorLikeButton) {
    SetShown(&VisitorLikeButton->GetNode(), false);
    VisitorLikeButton->SetInteractable(false);
  }
  SetShown(SocialRoot, false);
}

void CollectionRoomSocialHeaderView::OnDestroy() {
  if (VisitorLikeButton) VisitorLikeButton->Clicked.Remove({this, &CollectionRoomSocialHeaderView::OnLikeClicked});
  StopCarousel();
  ReleaseAvatarSprites();
}

void CollectionRoomSocialHeaderView::OnLikeClicked() {
  // Runs a copy, because the action may lead to a new show call that replaces _likeAction while it
  // is still executing.
  if (const std::function<void()> action = _likeAction) action();
}

void CollectionRoomSocialHeaderView::ShowNumber(const Ref<TextNumber>& label, int64_t value) {
  if (label) label->ToNumber(float(value), CountDuration);
}

void CollectionRoomSocialHeaderView::SetShown(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

// Keeps the first sprite seen. A separate flag is used because the button may legitimately have no
// sprite, and null must then count as saved.
void CollectionRoomSocialHeaderView::CacheDefaultLikeSprite() {
  if (_hasDefaultLikeSprite || !VisitorLikeButtonImage) return;
  _defaultLikeSprite = VisitorLikeButtonImage->GetSprite();
  _hasDefaultLikeSprite = true;
}

// With no selected sprite assigned, a liked room keeps the default picture.
void CollectionRoomSocialHeaderView::ApplyLikedLook(bool liked) {
  if (!VisitorLikeButtonImage) return;
  VisitorLikeButtonImage->SetSprite(liked && VisitorLikeButtonSelectedSprite ? VisitorLikeButtonSelectedSprite
                                                                             : _defaultLikeSprite);
}

// The carousel's places.

void CollectionRoomSocialHeaderView::SetupSlots() {
  _slots.clear();
  const size_t count = std::min(CarouselSlots.size(), size_t(MaxCarouselVisibleCount));
  const Vec2 spawn = SpawnPosition();
  for (size_t index = 0; index < count; ++index) {
    const LikeCarouselSlotView& view = CarouselSlots[index];
    // Incomplete views are skipped, so an index into _slots need not match the one in
    // CarouselSlots.
    if (!view.Root || !view.Avatar) continue;
    LikeCarouselSlotRuntime& slot = _slots.emplace_back();
    slot.View = view;
    // Every slot starts from the same point; the staggered starts and the upward movement keep
    // entries apart.
    slot.BaseAnchoredPosition = spawn;
    slot.DefaultAvatarSprite = view.Avatar->GetSprite();
    slot.DefaultAvatarColor = view.Avatar->GetColor();
    // Likers name themselves: their names are never read as markup.
    if (view.NameText) view.NameText->SetLiteral(true);
    // Must come before ResetSlotLook, which sets the alpha to 0: the base alphas would otherwise
    // be recorded as 0 and the slot would never become visible.
    CacheAlphaTargets(slot);
    ResetSlotLook(slot);
  }
}

// Uses the dedicated anchor unless it is missing or is the carousel root itself, then the first
// view that has a root, then the origin.
Vec2 CollectionRoomSocialHeaderView::SpawnPosition() const {
  if (CarouselSpawnAnchor && CarouselSpawnAnchor != CarouselRoot) return CarouselSpawnAnchor->AnchoredPosition();
  for (const LikeCarouselSlotView& view : CarouselSlots) {
    if (view.Root) return view.Root->AnchoredPosition();
  }
  return Vec2(0);
}

// A canvas group on the slot's own root fades everything with one value. Otherwise each graphic
// under the root is faded separately, inactive ones included.
void CollectionRoomSocialHeaderView::CacheAlphaTargets(LikeCarouselSlotRuntime& slot) {
  slot.UseCanvasGroupAlpha = slot.View.CanvasGroup && &slot.View.CanvasGroup->GetNode() == slot.View.Root.Get();
  if (slot.UseCanvasGroupAlpha) return;
  // A group on another node is held at 1 so that it does not dim the graphics a second time.
  if (slot.View.CanvasGroup) slot.View.CanvasGroup->SetAlpha(1);
  slot.AlphaTargets = slot.View.Root->GetComponentsInChildren<Graphic>(Search::IncludeInactive);
  slot.AlphaTargetBaseAlphas.clear();
  for (const Ref<Graphic>& graphic : slot.AlphaTargets) {
    // Null graphics still get an entry, since the two lists are read by the same index.
    slot.AlphaTargetBaseAlphas.push_back(graphic ? graphic->Alpha() : 1.0f);
  }
}

void CollectionRoomSocialHeaderView::SetSlotAlpha(LikeCarouselSlotRuntime& slot, float alpha) {
  slot.CurrentAlpha = Clamp01(alpha);
  if (slot.UseCanvasGroupAlpha) {
    if (slot.View.CanvasGroup) slot.View.CanvasGroup->SetAlpha(slot.CurrentAlpha);
    return;
  }
  for (size_t index = 0; index < slot.AlphaTargets.size(); ++index) {
    if (const Ref<Graphic>& graphic = slot.AlphaTargets[index]) {
      // Scales the designed alpha instead of replacing it: a graphic made at 0.5 shows 0.2 when
      // the slot is at 0.4.
      graphic->SetAlpha(slot.AlphaTargetBaseAlphas[index] * slot.CurrentAlpha);
    }
  }
}

// Returns a slot to its hidden starting state. The alpha comes last because restoring the avatar
// colour also sets that graphic's alpha.
void CollectionRoomSocialHeaderView::ResetSlotLook(LikeCarouselSlotRuntime& slot) {
  if (slot.View.Root) {
    slot.View.Root->SetAnchoredPosition(slot.BaseAnchoredPosition);
    slot.View.Root->SetActive(false);
  }
  if (slot.View.Avatar) {
    slot.View.Avatar->SetSprite(slot.DefaultAvatarSprite);
    slot.View.Avatar->SetColor(slot.DefaultAvatarColor);
  }
  if (slot.View.NameText) slot.View.NameText->SetText("");
  SetSlotAlpha(slot, 0);
}

// The carousel.

float CollectionRoomSocialHeaderView::ScaledDuration(float seconds) const {
  return std::max(seconds * CarouselTimeScale, 0.0f);
}

float CollectionRoomSocialHeaderView::TotalEntryDuration() const {
  return ScaledDuration(CarouselFadeInDuration) + ScaledDuration(CarouselStayDuration) +
         ScaledDuration(CarouselFadeOutDuration);
}

// Spaces the starts so that entries are spread over one entry's lifetime. With 3 slots, 5 likes, a
// 3 s entry and a factor of 1, a new one starts every 1 s; with 2 likes, every 1.5 s. The factor
// is held at 0.1 or more.
float CollectionRoomSocialHeaderView::RestartDelay() const {
  const int slots = int(_slots.size());
  const int likes = _recentLikes.empty() ? slots : int(_recentLikes.size());
  const int shared = std::max(1, std::min(slots, likes));
  return std::max(ShortestDelaySeconds, std::max(CarouselRestartDelay, 0.1f) * TotalEntryDuration() / float(shared));
}

// A slot past its end time counts as free even if its entry has not cleaned up yet, so a late
// ending cannot block the carousel.
bool CollectionRoomSocialHeaderView::IsPlayingAt(const LikeCarouselSlotRuntime& slot, double now) const {
  return slot.IsPlaying && now < slot.BusyUntilUnscaledTime;
}

// Waits for the playing slot that ends soonest: with 0.8 s and 0.3 s left, it returns 0.3 s. If a
// slot is already overdue or none is playing, the short fixed delay applies.
float CollectionRoomSocialHeaderView::RetryDelay() const {
  const double now = Now();
  double shortest = std::numeric_limits<double>::max();
  for (const LikeCarouselSlotRuntime& slot : _slots) {
    if (!slot.IsPlaying) continue;
    if (now >= slot.BusyUntilUnscaledTime) return RetryDelaySeconds;
    shortest = std::min(shortest, slot.BusyUntilUnscaledTime - now);
  }
  if (shortest == std::numeric_limits<double>::max()) return RetryDelaySeconds;
  return std::max(ShortestDelaySeconds, float(shortest));
}

// Identifies a liker by id, then avatar address, then name. Likes with all three empty share one
// key, so they are never on screen together.
std::string CollectionRoomSocialHeaderView::LikeKey(const CollectionRoomCloudLikeUserData& like) {
  if (!like.PlayerId.empty()) return like.PlayerId;
  if (!like.AvatarUrl.empty()) return like.AvatarUrl;
  return like.PlayerName;
}

// Gives one key per slot, in slot order, with an empty string for an idle slot.
std::vector<std::string> CollectionRoomSocialHeaderView::ActiveLikeKeys() const {
  std::vector<std::string> keys;
  for (const LikeCarouselSlotRuntime& slot : _slots) {
    keys.push_back(slot.IsPlaying ? slot.ActiveLikeKey : std::string());
  }
  return keys;
}

void CollectionRoomSocialHeaderView::UpdateRecentLikes(
    const std::vector<CollectionRoomCloudLikeUserData>& recentLikes) {
  // Takes its own copy and starts again from the first like; entries already on screen are cut
  // off.
  _recentLikes = recentLikes;
  _nextLikeIndex = 0;
  if (!_recentLikes.empty() && !_slots.empty()) {
    StartCarousel();
  } else {
    StopCarousel();
    SetShown(CarouselRoot, false);
  }
}

void CollectionRoomSocialHeaderView::StartCarousel() {
  // Ends the previous loop first, so that two loops never compete for the same slots.
  StopCarousel();
  if (!CarouselRoot || _slots.empty()) return;
  SetShown(CarouselRoot, true);
  _carouselCancel.emplace();
  CarouselLoopAsync(_carouselCancel->Token());
}

// Cancels the loop and its entries, then clears the slots at once. PlayVersion is left alone: a
// cancelled entry that finishes later either resets a slot that is still idle or finds a newer
// version and leaves.
void CollectionRoomSocialHeaderView::StopCarousel() {
  if (_carouselCancel) {
    _carouselCancel->Cancel();
    _carouselCancel.reset();
  }
  for (LikeCarouselSlotRuntime& slot : _slots) {
    if (slot.Tween) slot.Tween->Kill();
    slot.Tween = nullptr;
    if (slot.Loader) slot.Loader->Cancel();
    slot.IsPlaying = false;
    slot.ActiveLikeKey.clear();
    slot.BusyUntilUnscaledTime = 0;
    ResetSlotLook(slot);
  }
  SetShown(CarouselRoot, false);
}

Task<> CollectionRoomSocialHeaderView::CarouselLoopAsync(CancellationToken token) {
  try {
    while (!token.IsCancelled()) {
      if (_recentLikes.empty() || _slots.empty()) {
        SetShown(CarouselRoot, false);
        co_return;
      }
      const bool started = TryPlayNextEntry(token);
      // After a start, waits for the stagger time; if nothing could start, waits for a slot to
      // free up.
      co_await DelayUnscaled(started ? RestartDelay() : RetryDelay(), token);
    }
  } catch (const Cancelled&) {
  }
}

// Starts at most one entry. Returns false when no slot is free or every like is already on screen.
bool CollectionRoomSocialHeaderView::TryPlayNextEntry(CancellationToken token) {
  const double now = Now();
  int free = -1;
  for (int index = 0; index < int(_slots.size()); ++index) {
    if (!IsPlayingAt(_slots[size_t(index)], now)) {
      free = index;
      break;
    }
  }
  if (free < 0) return false;
  const int count = int(_recentLikes.size());
  // Searches one full round from _nextLikeIndex. With 3 likes and the index at 2, the order is 2,
  // 0, 1; if 2 is on screen, 0 plays and the index becomes 1.
  for (int step = 0; step < count; ++step) {
    const int position = (_nextLikeIndex + step) % count;
    const std::string key = LikeKey(_recentLikes[size_t(position)]);
    const bool shown = std::ranges::any_of(_slots, [&](const LikeCarouselSlotRuntime& slot) {
      return IsPlayingAt(slot, now) && slot.ActiveLikeKey == key;
    });
    if (shown) continue;
    _nextLikeIndex = (position + 1) % count;
    // Not awaited, so entries in different slots can overlap.
    PlayEntryAsync(free, _recentLikes[size_t(position)], token);
    return true;
  }
  return false;
}

// Plays one like in one slot, from claim to cleanup. The like is passed by value, so the entry
// does not depend on _recentLikes staying unchanged.
Task<> CollectionRoomSocialHeaderView::PlayEntryAsync(int slotIndex, CollectionRoomCloudLikeUserData like,
                                                      CancellationToken token) {
  LikeCarouselSlotRuntime& claimed = _slots[size_t(slotIndex)];
  // Marks this claim on the slot; any older entry still finishing there sees a different number
  // and keeps its hands off.
  const int version = ++claimed.PlayVersion;
  claimed.IsPlaying = true;
  claimed.ActiveLikeKey = LikeKey(like);
  claimed.BusyUntilUnscaledTime = Now() + TotalEntryDuration();

  // Clears the previous entry's look before the new name and avatar are set, as the reset would
  // wipe them.
  ResetSlotLook(claimed);
  if (claimed.View.Root) {
    claimed.View.Root->SetAnchoredPosition(claimed.BaseAnchoredPosition);
    claimed.View.Root->SetActive(true);
  }
  if (claimed.View.NameText) {
    const std::string name = like.PlayerName.empty() ? std::string(EmptyPlayerName) : like.PlayerName;
    claimed.View.NameText->SetText(name + " " + _carouselMessage);
  }
  LoadAvatar(slotIndex, like.AvatarUrl);
  SetSlotAlpha(claimed, 0);

  try {
    co_await RunEntrySequenceAsync(slotIndex, version, token);
  } catch (const Cancelled&) {
  }
  // The view or the slot list may have changed during the wait, so the slot is looked up again by
  // index.
  if (IsDestroyed() || size_t(slotIndex) >= _slots.size()) co_return;
  LikeCarouselSlotRuntime& slot = _slots[size_t(slotIndex)];
  // A newer entry owns the slot now; resetting it here would blank that one in mid-play.
  if (slot.PlayVersion != version) co_return;
  ResetSlotLook(slot);
  slot.ActiveLikeKey.clear();
  slot.IsPlaying = false;
  slot.BusyUntilUnscaledTime = 0;
}

// Places the entry for a progress from 0 to 1. With 0.5 s in, 2 s stay and 0.5 s out, 0.25 s gives
// alpha 0.5, 1.5 s gives 1 and 2.75 s gives 0.5. The movement runs evenly over the whole 3 s. The
// total must be above 0, which RunEntrySequenceAsync ensures.
void CollectionRoomSocialHeaderView::ApplyEntryStep(LikeCarouselSlotRuntime& slot, float progress) const {
  const float total = TotalEntryDuration();
  const float fadeIn = ScaledDuration(CarouselFadeInDuration);
  const float stay = ScaledDuration(CarouselStayDuration);
  const float fadeOut = ScaledDuration(CarouselFadeOutDuration);
  const float t = progress * total;
  if (slot.View.Root) {
    slot.View.Root->SetAnchoredPosition(slot.BaseAnchoredPosition + Vec2(0, Clamp01(t / total) * CarouselMoveDistance));
  }
  float alpha = 1;
  if (fadeIn > 0 && t < fadeIn) {
    // Avoids dividing by a zero fade-out time; such an entry stays opaque until its slot is reset.
    alpha = t / fadeIn;
  } else if (fadeOut <= 0) {
    alpha = 1;
  } else if (t > fadeIn + stay) {
    alpha = 1 - Clamp01((t - fadeIn - stay) / fadeOut);
  }
  SetSlotAlpha(slot, alpha);
}

Task<> CollectionRoomSocialHeaderView::RunEntrySequenceAsync(int slotIndex, int version, CancellationToken token) {
  const float total = TotalEntryDuration();
  LikeCarouselSlotRuntime& slot = _slots[size_t(slotIndex)];
  // With no duration there is nothing to animate: the entry goes straight to its end position,
  // invisible.
  if (total <= 0) {
    if (slot.View.Root) {
      slot.View.Root->SetAnchoredPosition(slot.BaseAnchoredPosition + Vec2(0, CarouselMoveDistance));
    }
    SetSlotAlpha(slot, 0);
    co_return;
  }
  // An overdue entry may have left its tween running; two tweens would both move the slot.
  if (slot.Tween) slot.Tween->Kill();
  const Ref<CollectionRoomSocialHeaderView> self = this;
  const std::shared_ptr<BasilTween> tween =
      BasilTween::Create(Callback<float>(this,
                                         [this, slotIndex, version](float progress) {
                                           if (size_t(slotIndex) >= _slots.size()) return;
                                           LikeCarouselSlotRuntime& running = _slots[size_t(slotIndex)];
                                           // Steps from a tween whose entry has lost the slot are
                                           // ignored.
                                           if (running.PlayVersion == version) ApplyEntryStep(running, progress);
                                         }),
                         0.0f, 1.0f, BasilTweenOptions::Create(TweenType::Ui, total, BasilEaseMethod::Linear));
  slot.Tween = tween;
  std::exception_ptr failure;
  try {
    tween->Start(0);
    // Ends with the tween, whether it completes or is killed, or with the carousel.
    co_await WaitUntil([tween] { return !tween->IsPlaying(); }, token);
  } catch (...) {
    // Holds any exception, cancellation included, so that the tween is killed and the slot's
    // reference cleared on every way out; it is thrown on at the end.
    failure = std::current_exception();
  }
  tween->Kill();
  if (self && size_t(slotIndex) < _slots.size()) {
    LikeCarouselSlotRuntime& ended = _slots[size_t(slotIndex)];
    // Clears the reference only if it is still this entry's tween, not one that a newer entry has
    // stored.
    if (ended.PlayVersion == version && ended.Tween == tween) ended.Tween = nullptr;
  }
  if (failure) std::rethrow_exception(failure);
}

// Avatars.

void CollectionRoomSocialHeaderView::LoadAvatar(int slotIndex, const std::string& url) {
  LikeCarouselSlotRuntime& slot = _slots[size_t(slotIndex)];
  if (slot.Loader) slot.Loader->Cancel();
  slot.Loader = std::make_shared<WebImgLoader>();
  if (slot.View.Avatar) {
    slot.View.Avatar->SetSprite(slot.DefaultAvatarSprite);
    slot.View.Avatar->SetColor(slot.DefaultAvatarColor);
  }
  // Setting the colour overwrote the avatar's alpha, so the current fade is applied again.
  SetSlotAlpha(slot, slot.CurrentAlpha);
  if (url.empty() || !IsWebAddress(url)) return;
  const auto cached = _avatarSprites.find(url);
  if (cached != _avatarSprites.end() && cached->second) {
    if (slot.View.Avatar) {
      slot.View.Avatar->SetSprite(cached->second);
      // White leaves the picture's own colours untinted, whatever tint the default avatar uses.
      slot.View.Avatar->SetColor(Color(1, 1, 1, 1));
    }
    SetSlotAlpha(slot, slot.CurrentAlpha);
    return;
  }
  // The callback carries this loader back, so that OnAvatarLoaded can compare it with the slot's
  // current one.
  const std::shared_ptr<WebImgLoader> loader = slot.Loader;
  loader->LoadTexture(
      url, WebImgLoader::TextureCallback(this, [this, slotIndex, loader, url](std::shared_ptr<Texture> texture) {
        OnAvatarLoaded(slotIndex, loader, url, std::move(texture));
      }));
}

void CollectionRoomSocialHeaderView::OnAvatarLoaded(int slotIndex, std::shared_ptr<WebImgLoader> loader,
                                                    std::string url, std::shared_ptr<Texture> texture) {
  // A failed load arrives as a null texture and leaves the default avatar in place.
  if (IsDestroyed() || !texture || size_t(slotIndex) >= _slots.size()) return;
  LikeCarouselSlotRuntime& slot = _slots[size_t(slotIndex)];
  // The slot has since moved on to another liker, whose avatar this picture must not replace.
  if (slot.Loader != loader) return;
  std::shared_ptr<Sprite> sprite = Sprite::Create(texture);
  sprite->Pivot = Vec2(0.5f);
  // Cached by address, so the same liker's next turn needs no download. The cache outlives
  // StopCarousel and is emptied when the view is destroyed.
  _avatarSprites[url] = sprite;
  if (slot.View.Avatar) {
    slot.View.Avatar->SetSprite(std::move(sprite));
    slot.View.Avatar->SetColor(Color(1, 1, 1, 1));
  }
  // The picture may arrive in mid-fade; without this the avatar would jump to full opacity.
  SetSlotAlpha(slot, slot.CurrentAlpha);
}

// Stops loaders and tweens before the sprites are dropped, so nothing adds to the cache or draws
// from it afterwards.
void CollectionRoomSocialHeaderView::ReleaseAvatarSprites() {
  for (LikeCarouselSlotRuntime& slot : _slots) {
    if (slot.Loader) slot.Loader->Cancel();
    if (slot.Tween) slot.Tween->Kill();
  }
  _avatarSprites.clear();
}

}  // namespace sprout
