/*
 * Checks that a row of the winners' list shows the entry bound to it and fetches that winner's
 * avatar from a stub server. Show hands data to the list and runs two frames; a picture arrives
 * later, once FinishRequests has run, so avatars are checked after that call. One reply is held
 * back until Release, which lets a test empty the list while the picture is on its way.
 */
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "institute/expo/CompetitionWinnerListItem.h"
#include "institute/expo/ExpoRecords.h"
#include "support/Content.h"
#include "support/EngineTest.h"
#include "support/StubServer.h"
#include "ui/scroll/view/QCommonScrollView.h"

namespace sprout {
namespace {

// The final list of an expo's winners, one row in view at a time, so that a scrolled list recycles its row.
class CompetitionWinnerListItemTest : public EngineTest {
 protected:
  CompetitionWinnerListItemTest() {
    // The two pictures are 6 and 8 wide, so a test can tell by the width which one a row ended up
    // with.
    _server.Answer("/face.png", {Picture({6, 4}, {1, 2, 3, 255}).EncodePng()});
    _server.Answer("/late.png", {.Body = Picture({8, 8}, {9, 9, 9, 255}).EncodePng(), .Held = true});
    // The list is as tall as one row, 170, so one row is in view at a time. The labels start as
    // "未定", which marks a row that has not been bound.
    _list = BuildNodes(R"(
      <Canvas><Use template="parts/RecyclingList" name="List" size="840,170" cell="@Row" spacing="0">
        <QCommonScrollView paddingTop="0" paddingBottom="0"/>
        <Image name="Row" size="840,170">
          <QCommonScrollCell cellLogic="@"/>
          <CompetitionWinnerListItem AwardName="@Award" WinnerName="@Winner" PlantName="@Plant" Avatar="@Avatar"/>
          <Image name="Avatar" sprite="Competition/Stage/face" size="112"/>
          <Label name="Award" size="640,56" text="未定"/>
          <Label name="Winner" size="360,50" text="未定"/>
          <Label name="Plant" size="270,46" text="未定"/>
        </Image>
      </Use></Canvas>)")
                ->GetComponentInChildren<QCommonScrollView>();
  }

  static AwardResultEntry Winner(std::string award, std::string avatarUrl) {
    return {.AwardId = award,
            .AwardName = award,
            .WinnerDisplayName = "星海种植者",
            .WinnerPlantName = "晨光番茄",
            .WinnerAvatarUrl = std::move(avatarUrl)};
  }

  // A row is bound while the frames run, so reading it straight after SetData could still find the
  // previous winner.
  void Show(const std::vector<AwardResultEntry>& entries) {
    _list->SetData(entries);
    _list->JumpTo(0);
    RunFrames(2);
  }

  // The row in view.
  Node& Row() const {
    // Recycled rows stay in the tree but inactive, so the search skips them. With an empty list it
    // throws, and a test that needs a row's image after that has to hold on to it beforehand.
    for (const Ref<CompetitionWinnerListItem>& row :
         _list->GetNode().GetComponentsInChildren<CompetitionWinnerListItem>()) {
      if (row->GetNode().IsActiveInHierarchy()) return row->GetNode();
    }
    throw std::runtime_error("no row is in view");
  }
  std::string Text(std::string_view name) const { return Row().FindDescendant(name)->GetComponent<Label>()->Text(); }
  std::shared_ptr<Sprite> Avatar() const { return Row().FindDescendant("Avatar")->GetComponent<Image>()->GetSprite(); }

  StubServer _server;
  Ref<QCommonScrollView> _list;
};

TEST_F(CompetitionWinnerListItemTest, ARowShowsItsWinnerAndTheirAvatarCentred) {
  Show({Winner("全能之星奖", _server.Address("/face.png"))});
  EXPECT_EQ(Text("Award"), "全能之星奖");
  EXPECT_EQ(Text("Winner"), "星海种植者");
  EXPECT_EQ(Text("Plant"), "晨光番茄");
  FinishRequests();
  ASSERT_TRUE(Avatar() && Avatar()->Texture);
  EXPECT_EQ(Avatar()->Texture->Width(), 6);
  // The sprite covers the whole texture and turns about its middle, whatever the picture's
  // proportions, here 6 by 4.
  EXPECT_EQ(Avatar()->Uv, (Rect{{0, 0}, {1, 1}}));
  EXPECT_EQ(Avatar()->Pivot, Vec2(0.5f, 0.5f));
}

TEST_F(CompetitionWinnerListItemTest, WithoutAWebAddressTheDefaultFaceStaysAndNothingIsFetched) {
  Show({Winner("美味鉴赏奖", "")});
  // Kept as a pointer, so the comparisons below ask for the very same sprite and not for one that
  // looks alike.
  const std::shared_ptr<Sprite> face = Avatar();
  ASSERT_TRUE(face);
  for (const std::string& address : {std::string(), std::string("ftp://127.0.0.1/face.png"),
                                     std::string("file:///etc/passwd"), std::string("face.png")}) {
    Show({Winner("美味鉴赏奖", address)});
    FinishRequests();
    EXPECT_EQ(Avatar(), face) << address;
  }
  // Has to come before the next Show, which does send a request.
  EXPECT_TRUE(_server.Requests().empty());

  // A row that showed a face and is bound again without one shows the default again.
  Show({Winner("全能之星奖", _server.Address("/face.png"))});
  FinishRequests();
  EXPECT_NE(Avatar(), face);
  Show({Winner("耐储之王奖", "")});
  // The row is reused, so binding must put the default back itself; otherwise the previous
  // winner's face would stay beside the new name.
  EXPECT_EQ(Avatar(), face);
}

TEST_F(CompetitionWinnerListItemTest, AnAvatarThatArrivesAfterTheRowMovedOnIsNotShown) {
  Show({Winner("全能之星奖", "")});
  const std::shared_ptr<Sprite> face = Avatar();
  Show({Winner("品质之冠奖", _server.Address("/late.png"))});
  // Waits until the request has reached the server. Emptying the list earlier could end the fetch
  // before it began, and the late arrival would not be tested.
  RunNetworkUntil([&] { return !_server.Requests().empty(); });
  // Taken now, because Row() finds nothing once the list is empty.
  Ref<Image> avatar = Row().FindDescendant("Avatar")->GetComponent<Image>();
  // The list empties, and its row goes back to the pool before the picture comes.
  Show({});
  _server.Release();
  FinishRequests();
  RunFrames(2);
  EXPECT_EQ(avatar->GetSprite(), face);

  // Bound again while a picture is on its way, a row shows the new winner's face only.
  Show({Winner("品质之冠奖", _server.Address("/late.png"))});
  Show({Winner("民生之选奖", _server.Address("/face.png"))});
  FinishRequests();
  RunFrames(2);
  EXPECT_EQ(Text("Award"), "民生之选奖");
  ASSERT_TRUE(Avatar()->Texture);
  // The held picture would give a width of 8.
  EXPECT_EQ(Avatar()->Texture->Width(), 6);
}

TEST_F(CompetitionWinnerListItemTest, OnlyAnAwardsWinnerIsBound) {
  // The list accepts elements of another type, so the row has to check what it is handed. An int
  // leaves the labels at their initial text.
  _list->SetData(std::vector<int>{7});
  _list->JumpTo(0);
  RunFrames(2);
  EXPECT_EQ(Text("Award"), "未定");
}

}  // namespace
}  // namespace sprout
