/*
 * Drives the social header through its show and hide calls and checks what then appears on the
 * nodes of a small hand-written layout. The fixture builds that layout once per test and keeps a
 * local server that answers one picture address. Carousel tests advance frames and sample which
 * liker each place shows and how high it stands, so order and timing are judged from the outside.
 * The remaining tests look at entry texts, avatar fetching and the visitor's like button, whose
 * handler changes with each show call.
 */
#include <set>

#include <gmock/gmock.h>

#include "collection/room/screens/CollectionRoomSocialHeaderView.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "support/Content.h"
#include "support/EngineTest.h"
#include "support/StubServer.h"

namespace sprout {
namespace {

using Like = CollectionRoomCloudLikeUserData;

// The header with three carousel places, each faded by a group on its own node.
class CollectionRoomSocialHeaderViewTest : public EngineTest {
 protected:
  // The server must know its answer before a header asks for it. The markup wires every reference
  // by path, and Slot1's name label deliberately lacks literal="true", so that a test can see the
  // header setting it itself.
  CollectionRoomSocialHeaderViewTest() {
    _server.Answer("/face.png", {Picture({6, 4}, {1, 2, 3, 255}).EncodePng()});
    _root = BuildNodes(R"(
      <Canvas>
        <Node name="Header">
          <CollectionRoomSocialHeaderView SocialRoot="@Social" Selfzan="@Social/Self" Visitzan="@Social/Visit"
              SelfVisitText="@Social/Self/Visits" SelfLikeText="@Social/Self/Likes"
              VisitorVisitText="@Social/Visit/Visits" VisitorLikeText="@Social/Visit/Likes"
              VisitorLikeButton="@Social/Visit/Like" VisitorLikeButtonImage="@Social/Visit/Like"
              VisitorLikeButtonSelectedSprite="Texture/Tip/Sprout"
              CarouselRoot="@Social/Carousel" CarouselSpawnAnchor="@Social/Carousel/Spawn">
            <CarouselSlots>
              <Item Root="@Social/Carousel/Slot0" CanvasGroup="@Social/Carousel/Slot0" Avatar="@Social/Carousel/Slot0/Avatar" NameText="@Social/Carousel/Slot0/Name"/>
              <Item Root="@Social/Carousel/Slot1" CanvasGroup="@Social/Carousel/Slot1" Avatar="@Social/Carousel/Slot1/Avatar" NameText="@Social/Carousel/Slot1/Name"/>
              <Item Root="@Social/Carousel/Slot2" CanvasGroup="@Social/Carousel/Slot2" Avatar="@Social/Carousel/Slot2/Avatar" NameText="@Social/Carousel/Slot2/Name"/>
            </CarouselSlots>
          </CollectionRoomSocialHeaderView>
          <Node name="Social">
            <Node name="Self"><Label name="Visits"><TextNumber/></Label><Label name="Likes"><TextNumber/></Label></Node>
            <Node name="Visit">
              <Label name="Visits"><TextNumber/></Label><Label name="Likes"><TextNumber/></Label>
              <Image name="Like" size="80"><QButton/></Image>
            </Node>
            <Node name="Carousel">
              <Node name="Spawn" at="0,-20"/>
              <Node name="Slot0"><AlphaGroup/><Image name="Avatar" size="64"/><Label name="Name" literal="true"/></Node>
              <Node name="Slot1"><AlphaGroup/><Image name="Avatar" size="64"/><Label name="Name"/></Node>
              <Node name="Slot2"><AlphaGroup/><Image name="Avatar" size="64"/><Label name="Name" literal="true"/></Node>
            </Node>
          </Node>
        </Node>
      </Canvas>)");
    _view = _root->GetComponentInChildren<CollectionRoomSocialHeaderView>();
  }

  // An id "a" gives the name "名a". As the two differ, a test that compares shown keys with "a"
  // also proves that the carousel keys its entries by PlayerId and not by name.
  static std::vector<Like> Likes(std::initializer_list<std::string> ids) {
    std::vector<Like> likes;
    for (const std::string& id : ids)
      likes.push_back({.PlayerId = id, .PlayerName = "名" + id});
    return likes;
  }

  // The result is dereferenced at once, so the path must name a node of the layout above.
  Node& Find(std::string_view path) const { return *_root->FindDescendant(path); }
  // Every place has a child called Avatar, so the search has to start at the place's own node and
  // not at the root.
  Ref<Image> AvatarOf(int slot) const {
    return Find("Slot" + std::to_string(slot)).FindDescendant("Avatar")->GetComponent<Image>();
  }

  // The likes in the order in which entries began, over that many seconds: an entry begins where its place shows a
  // like it did not, or drops back to the bottom.
  std::vector<std::string> StartsOver(double seconds) {
    // Sampling happens before each frame is run, so the state right after the show call counts as
    // the first sample and ten seconds give 601 samples.
    std::vector<std::string> starts;
    std::vector<std::string> before(size_t(_view->SlotCount()));
    // The huge starting height belongs to no real entry; a place's first entry is recognised by
    // its key, which differs from the empty one in `before`.
    std::vector<float> heights(before.size(), 1e9f);
    for (int frame = 0; frame <= int(seconds * 60); ++frame) {
      const std::vector<std::string> now = _view->ActiveLikeKeys();
      std::set<std::string> shown;
      for (size_t slot = 0; slot < now.size(); ++slot) {
        const float height = Find("Slot" + std::to_string(slot)).AnchoredPosition().y;
        // The key alone would miss a lone liker who starts again in the same place, since "a"
        // follows "a"; a lower height than in the last sample reveals that restart. While an entry
        // rises neither condition holds, so it is counted once.
        if (!now[slot].empty() && (now[slot] != before[slot] || height < heights[slot])) starts.push_back(now[slot]);
        if (!now[slot].empty()) EXPECT_TRUE(shown.insert(now[slot]).second) << "shown twice at once: " << now[slot];
        // Updated for empty places too, so the next comparison is with the previous sample and not
        // with some older entry.
        heights[slot] = height;
      }
      before = now;
      RunFrames(1);
    }
    return starts;
  }

  // Declared before the tree and therefore destroyed after it, so the server outlives the view
  // that may fetch from it.
  StubServer _server;
  Ref<Node> _root;
  Ref<CollectionRoomSocialHeaderView> _view;
};

TEST_F(CollectionRoomSocialHeaderViewTest, TimingsFollowTheScaledDurations) {
  ASSERT_TRUE(_view);
  _view->Initialize();
  EXPECT_FLOAT_EQ(_view->TotalEntryDuration(), 3.75f);
  _view->ShowSelfSocial(1, 3, Likes({"a", "b", "c"}));
  // The delay shrinks with the number of likers: 3.1875 s for one, and 3.1875 / 3 = 1.0625 s for
  // three.
  EXPECT_FLOAT_EQ(_view->RestartDelay(), 1.0625f);
  _view->ShowSelfSocial(1, 1, Likes({"a"}));
  EXPECT_FLOAT_EQ(_view->RestartDelay(), 3.1875f);
  _view->CarouselTimeScale = 0;
  EXPECT_FLOAT_EQ(_view->TotalEntryDuration(), 0);
  // With the scale at zero an entry takes no time, yet the delay between entries keeps a small
  // positive floor.
  EXPECT_FLOAT_EQ(_view->RestartDelay(), 0.01f);
}

TEST_F(CollectionRoomSocialHeaderViewTest, OneLikerNeverShowsInTwoPlacesAtOnce) {
  _view->ShowSelfSocial(5, 1, Likes({"a"}));
  // One entry lasts 3.75 s and the next may start 3.1875 s after it began, but waits until the liker is free again.
  const std::vector<std::string> starts = StartsOver(10);
  // Entries that wait for the liker begin at about 0, 3.75 and 7.5 s, which makes three in ten
  // seconds. Starting by the delay alone would add a fourth, at 0, 3.1875, 6.375 and 9.5625 s, and
  // would overlap.
  EXPECT_THAT(starts, testing::ElementsAre("a", "a", "a"));
}

TEST_F(CollectionRoomSocialHeaderViewTest, FiveLikersFloatUpInListOrderAndWrapAround) {
  _view->ShowSelfSocial(5, 5, Likes({"a", "b", "c", "d", "e"}));
  const std::vector<std::string> starts = StartsOver(8);
  ASSERT_GE(starts.size(), 7u);
  // Five likers share three places, so the sixth start shows that the list wraps to "a" only after
  // "e" had its turn.
  EXPECT_THAT(std::vector(starts.begin(), starts.begin() + 7), testing::ElementsAre("a", "b", "c", "d", "e", "a", "b"));
}

TEST_F(CollectionRoomSocialHeaderViewTest, AnEntryRisesFadesAndSaysWhoLikedTheRoom) {
  // The like has no name, so the text falls back to "玩家"; in the player's own room the sentence
  // ends in "你", in a visited one it does not.
  _view->ShowSelfSocial(2, 1, {{.PlayerId = "x"}});
  RunFrames(1);
  // Even a place whose layout forgot it shows names literally.
  EXPECT_TRUE(Find("Slot1").FindDescendant("Name")->GetComponent<Label>()->IsLiteral());
  Node& slot = Find("Slot0");
  EXPECT_TRUE(slot.IsActiveSelf());
  EXPECT_EQ(slot.FindDescendant("Name")->GetComponent<Label>()->Text(), "玩家 点赞了你");
  RunSeconds(1.0);
  EXPECT_FLOAT_EQ(slot.GetComponent<AlphaGroup>()->Alpha(), 1);
  // One second into the entry the place has left its spawn height of -20 but is still on its way
  // up.
  EXPECT_GT(slot.AnchoredPosition().y, -20);
  EXPECT_LT(slot.AnchoredPosition().y, 20);

  _view->ShowVisitorSocial(2, 1, {{.PlayerId = "y", .PlayerName = "阿乙"}}, false, false, [] {});
  RunFrames(1);
  EXPECT_EQ(slot.FindDescendant("Name")->GetComponent<Label>()->Text(), "阿乙 点赞了");

  // With no time at all an entry ends where it would have risen to, unseen.
  _view->CarouselTimeScale = 0;
  _view->ShowSelfSocial(2, 1, Likes({"z"}));
  RunFrames(2);
  EXPECT_FLOAT_EQ(slot.GetComponent<AlphaGroup>()->Alpha(), 0);
}

TEST_F(CollectionRoomSocialHeaderViewTest, OnlyWebAddressesAreFetchedForAvatars) {
  _view->Initialize();
  const std::shared_ptr<Sprite> fallback = AvatarOf(0)->GetSprite();
  for (const std::string& address : {std::string(), std::string("ftp://127.0.0.1/face.png")}) {
    _view->ShowSelfSocial(1, 1, {{.PlayerId = "a", .AvatarUrl = address}});
    RunFrames(1);
    // Any fetch that had wrongly begun would be finished here, so the unchanged sprite is not
    // merely a picture that has yet to arrive.
    FinishRequests();
    EXPECT_EQ(AvatarOf(0)->GetSprite(), fallback) << address;
  }
  EXPECT_TRUE(_server.Requests().empty());

  std::string upper = _server.Address("/face.png");
  // Only the four letters of the scheme change, so the picture arrives only if the scheme is
  // compared without regard to case.
  upper.replace(0, 4, "HTTP");
  _view->ShowSelfSocial(1, 1, {{.PlayerId = "a", .AvatarUrl = upper}});
  RunFrames(1);
  FinishRequests();
  RunFrames(1);
  ASSERT_TRUE(AvatarOf(0)->GetSprite() && AvatarOf(0)->GetSprite()->Texture);
  // Six is the width of the picture the constructor gave the server, which ties this sprite to the
  // fetched image.
  EXPECT_EQ(AvatarOf(0)->GetSprite()->Texture->Width(), 6);
  EXPECT_EQ(AvatarOf(0)->GetSprite()->Pivot, Vec2(0.5f));
}

TEST_F(CollectionRoomSocialHeaderViewTest, TheLikeButtonAnswersOnlyWithAnActionAndWhenNotBusy) {
  int presses = 0;
  const Ref<QButton> button = _view->GetVisitorLikeButton();
  const Ref<Image> image = Find("Like").GetComponent<Image>();
  // The last three arguments are liked, busy and the action. Here the action is present and busy
  // alone disables the button; the next call is not busy but has no action, which disables it as
  // well.
  _view->ShowVisitorSocial(3, 4, {}, false, true, [&presses] { ++presses; });
  EXPECT_FALSE(button->IsInteractable());
  const std::shared_ptr<Sprite> unliked = image->GetSprite();
  _view->ShowVisitorSocial(3, 4, {}, true, false, nullptr);
  EXPECT_FALSE(button->IsInteractable());
  EXPECT_NE(image->GetSprite(), unliked);
  EXPECT_TRUE(image->GetSprite());
  _view->ShowVisitorSocial(3, 5, {}, false, false, [&presses] { ++presses; });
  EXPECT_TRUE(button->IsInteractable());
  EXPECT_EQ(image->GetSprite(), unliked);
  // Two of the show calls so far carried a counting action. A count of one proves that a later
  // call replaces the handler instead of adding another.
  button->Clicked.Emit();
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(Find("Visit").IsActiveSelf());
  EXPECT_FALSE(Find("Self").IsActiveSelf());
  // Without likers the carousel is hidden.
  EXPECT_FALSE(Find("Carousel").IsActiveSelf());

  _view->ShowSelfSocial(1, 1, {});
  EXPECT_FALSE(Find("Carousel").IsActiveSelf());
  // The signal is emitted directly, although the visitor part is no longer in use, to prove that
  // showing the own room has dropped the visitor's action.
  button->Clicked.Emit();
  EXPECT_EQ(presses, 1);
  _view->Hide();
  EXPECT_FALSE(Find("Social").IsActiveSelf());
}

}  // namespace
}  // namespace sprout
