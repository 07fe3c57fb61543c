/*
 * Shows ranking rows built from the real row layout and checks their texts and the avatar fetched
 * from a local stub server. Show starts the fetch and returns, so each test calls FinishRequests
 * before it looks at the picture; what happens between the two decides whether the avatar may
 * still be replaced.
 */
#include "devtools/testscenes/CommonRankingPanel.h"
#include "engine/assets/Layout.h"
#include "engine/assets/Packages.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"
#include "support/StubServer.h"

namespace sprout {
namespace {

class CommonRankingNodeTest : public EngineTest {
 protected:
  CommonRankingNodeTest() {
    // The picture is 5 pixels wide, and that width is how a test recognizes it.
    _server.Answer("/avatar.png", {Picture({5, 3}, {1, 2, 3, 255}).EncodePng()});
    const Ref<Node> row = LoadContent<Layout>("DevScenes/testscenes/RankingRow")->Instantiate(Node::Create("Root"));
    _cell = row->GetComponent<CommonRankingNode>();
    _avatar = row->Find("Portrait/Picture")->GetComponent<Image>();
    // Called by hand, and needed before Show.
    _cell->OnInit(nullptr);
  }

  RankingNode Row() const {
    return {.Name = "Name3", .Avatar = _server.Address("/avatar.png"), .Score = "Score3", .Rank = 3};
  }
  // Gives 0 when there is no sprite, so a missing avatar fails the comparison instead of crashing.
  int AvatarWidth() const { return _avatar->GetSprite() ? int(_avatar->GetSprite()->PixelSize().x) : 0; }

  StubServer _server;
  Ref<CommonRankingNode> _cell;
  Ref<Image> _avatar;
};

TEST_F(CommonRankingNodeTest, ARowShowsItsTextsAndTheFetchedAvatar) {
  _cell->Show(Row());
  FinishRequests();
  EXPECT_EQ(_cell->GetNode().Find("Name")->GetComponent<Label>()->Text(), "Name3");
  EXPECT_EQ(_cell->GetNode().Find("Score")->GetComponent<Label>()->Text(), "Score3");
  EXPECT_EQ(_cell->GetNode().Find("Place")->GetComponent<Label>()->Text(), "第3名");
  EXPECT_EQ(AvatarWidth(), 5);
}

TEST_F(CommonRankingNodeTest, AnAvatarThatArrivesAfterTheCellIsDisabledIsDropped) {
  const std::shared_ptr<Sprite> placeholder = _avatar->GetSprite();
  _cell->Show(Row());
  // Disabled while the fetch is still under way.
  _cell->SetEnabled(false);
  FinishRequests();
  EXPECT_EQ(_avatar->GetSprite(), placeholder);
}

TEST_F(CommonRankingNodeTest, AFailedLoadKeepsTheAvatar) {
  const std::shared_ptr<Sprite> placeholder = _avatar->GetSprite();
  RankingNode row = Row();
  // The stub has no answer for this path, so the load fails.
  row.Avatar = _server.Address("/missing.png");
  _cell->Show(row);
  FinishRequests();
  EXPECT_EQ(_avatar->GetSprite(), placeholder);
}

}  // namespace
}  // namespace sprout
