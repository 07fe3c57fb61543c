/*
 * Runs the real story panel on simulated time and taps, and reads its nodes by name to see what a
 * player would see. The fixture installs a handful of tagged stories and swaps in actions that
 * record when a choice ran. A test plays a story by tag, lets enough time pass for typing and
 * entrances, taps, and then checks the "Normal" or "Page" view. The times matter, since a line
 * takes a tap only once it is fully typed.
 */
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "story/dialogue/StoryActionManager.h"
#include "story/dialogue/StoryManager.h"
#include "support/Finger.h"
#include "support/PanelTest.h"
#include "support/StoryFixture.h"
#include "ui/tween/BasilAnim.h"
#include "ui/view/UIPanel.h"

namespace sprout {
namespace {

// Notes, when a choice runs it, whether the dialogue was still in sight.
class NoteAction : public IStoryAction {
 public:
  explicit NoteAction(std::vector<bool>* notes) : _notes(notes) {}
  void Init(std::vector<ActionArgument>) override {}
  Task<bool> Active(std::shared_ptr<StoryContext>) override {
    // Reads the node's own active flag at the moment the action runs. False means the dialogue had
    // been hidden before the choice took effect.
    _notes->push_back(
        UIManager::Instance()->GetView(UIPanel::StoryPanel)->GetNode().FindDescendant("Normal")->IsActiveSelf());
    co_return true;
  }

 private:
  // Belongs to the NotingActions that made the action, which has to outlive it.
  std::vector<bool>* _notes;
};

class NotingActions : public StoryActionManager {
 public:
  std::shared_ptr<IStoryAction> CreateStoryAction(const ActionParser* action,
                                                  const std::shared_ptr<StoryContext>& context) override {
    if (action && action->ActionName == "Note") return std::make_shared<NoteAction>(&Notes);
    return StoryActionManager::CreateStoryAction(action, context);
  }
  std::vector<bool> Notes;
};

class StoryPanelTest : public PanelTest {
 protected:
  StoryPanelTest() {
    // In these rows the third argument is the speaker, with -1 for narration, and the fifth picks
    // the view: 0 for "Normal", 2 for "Page". Speaker 7 is deliberately one that the character
    // table lacks.
    std::vector<RofStoryRow> rows = {
        StoryLine(1, 2, 1, std::string(100, 'a'), 0, "Long"),
        StoryLine(2, 3, 1, "还是我。"),
        StoryLine(3, 4, 2, "轮到我啦！"),
        StoryLine(4, -1, -1, "旁白。"),
        StoryLine(10, -1, 1, "选哪个？", 0, "Choice"),
        StoryLine(11, -1, 1, "又见面了。", 0, "Again"),
        StoryLine(20, 21, -1, "很久以前。", 2, "Page"),
        StoryLine(21, -1, -1, "后来。", 2),
        StoryLine(30, 31, -1, "一", 0, "Mixed"),
        StoryLine(31, -1, -1, "二", 2),
        StoryLine(40, -1, 7, "谁在说话？", 0, "Stranger"),
    };
    // Index 4 is story 10, the choice. A row inserted above it would move the menu to another
    // story.
    rows[4].MenuStr = "[向左][向右]";
    rows[4].MenuAction = "[Note][Note]";
    InstallStoryFixture(rows);
    StoryManager& manager = *StoryManager::Instance();
    // Init takes all services together, so the ones the fixture installed are passed back in and
    // only the actions change.
    manager.Init(manager.DataProvider(), manager.UIManager(), _actions, manager.KeywordHandler());
  }

  // Dereferences without a check: the panel must be there and the name must exist in that view.
  static Node& Part(std::string_view view, std::string_view name) {
    return *NodeOf(UIPanel::StoryPanel, view).FindDescendant(name);
  }
  static bool NextIsLive(std::string_view view) { return Part(view, "Next").GetComponent<Button>()->IsInteractable(); }
  static Image& Figure() { return *Part("Normal", "Figure").GetComponent<Image>(); }
  static bool FigureEnters() { return Part("Normal", "Figure").GetComponent<BasilAnimBase>()->IsPlaying(); }
  // Taps a fixed point on the screen and not a node, so the same helper serves both views and
  // really tests whether the tap gets through.
  static void TapNext() { Finger::Tap({540, 1300}); }

  Task<StoryResult> Play(std::string tag) { return StoryManager::Instance()->PlayStory(std::move(tag)); }

  std::shared_ptr<NotingActions> _actions = std::make_shared<NotingActions>();
};

TEST_F(StoryPanelTest, ALineIsTypedOutAtFiftyCharactersASecondAndThenWaitsForATap) {
  const Task<StoryResult> story = Play("Long");
  EXPECT_TRUE(Views().GetView(UIPanel::StoryPanel)->IsFocused());
  // At fifty characters a second, 1.9 seconds type about 95 of the 100 letters. The further 0.2
  // seconds go past the two that the whole line needs.
  RunSeconds(1.9);
  EXPECT_LT(Part("Normal", "Text").GetComponent<Label>()->VisibleLimit(), 100);
  EXPECT_FALSE(NextIsLive("Normal"));
  EXPECT_FALSE(Part("Normal", "Tip").IsActiveSelf());
  RunSeconds(0.2);
  EXPECT_TRUE(NextIsLive("Normal"));
  EXPECT_TRUE(Part("Normal", "Tip").IsActiveSelf());
  TapNext();
  EXPECT_THAT(ShownTexts(), testing::Contains("还是我。"));
}

TEST_F(StoryPanelTest, ASpeakerWhoGoesOnKeepsTheFigureAndANewOneEnters) {
  const Task<StoryResult> story = Play("Long");
  RunFrames();
  EXPECT_TRUE(FigureEnters());
  const std::shared_ptr<Sprite> professor = Figure().GetSprite();
  ASSERT_TRUE(professor);
  // Covers the two seconds of typing and lets the entrance finish. An animation seen playing after
  // the tap would then have to be a new one.
  RunSeconds(2.5);
  EXPECT_THAT(ShownTexts(), testing::Contains("苗教授"));
  TapNext();
  RunFrames();
  EXPECT_FALSE(FigureEnters());
  EXPECT_EQ(Figure().GetSprite(), professor);
  RunSeconds(1);
  TapNext();
  RunFrames();
  EXPECT_TRUE(FigureEnters());
  EXPECT_NE(Figure().GetSprite(), professor);
  RunSeconds(1);
  // Narration: no figure, and no name plate.
  TapNext();
  RunFrames();
  EXPECT_FALSE(Figure().GetNode().IsActiveSelf());
  EXPECT_FALSE(Part("Normal", "Ribbon").IsActiveSelf());
  EXPECT_EQ(Part("Normal", "Name").GetComponent<Label>()->GetAlign(), Align::Left);
  RunSeconds(1);
  TapNext();
  EXPECT_EQ(story.Result(), StoryResult::Completed);

  // The same speaker in a story of its own enters again.
  const Task<StoryResult> again = Play("Again");
  RunFrames();
  // The speaker is remembered within a story but not across stories, so the same sprite makes its
  // entrance again.
  EXPECT_TRUE(FigureEnters());
  EXPECT_EQ(Figure().GetSprite(), professor);
}

TEST_F(StoryPanelTest, ChoicesRiseBesideTheBoxAndOnlyATapOnOneGoesOn) {
  const Task<StoryResult> story = Play("Choice");
  RunSeconds(1);
  EXPECT_EQ(CountLogged("产生选项: 2个"), 1);
  // While choices are offered the next button is dead, so a tap beside them cannot skip the
  // decision.
  EXPECT_FALSE(NextIsLive("Normal"));
  Node& menu = Part("Normal", "Menu");
  ASSERT_TRUE(menu.IsActiveSelf());
  // Its lower right corner stands off the anchor's upper right one.
  const Node& anchor = Part("Normal", "MenuAnchor");
  // Both corners are brought into the space of the menu's parent, so the distances below are in
  // layout units whatever the canvas scale.
  const Vec3 corner = menu.Parent()->WorldToLocal(anchor.LocalToWorld(Vec3(anchor.LocalRect().Max, 0)));
  const Vec3 menuCorner =
      menu.Parent()->WorldToLocal(menu.LocalToWorld(Vec3(menu.LocalRect().Max.x, menu.LocalRect().Min.y, 0)));
  // The menu's corner should stand 36 units to the left of the anchor's corner and 18 above it.
  EXPECT_NEAR(menuCorner.x - corner.x, -36, 0.5);
  EXPECT_NEAR(menuCorner.y - corner.y, 18, 0.5);
  // Nothing chose for the player.
  RunSeconds(1);
  EXPECT_THAT(_actions->Notes, testing::IsEmpty());
  EXPECT_EQ(CountLogged("播放对话"), 1);

  Finger::Tap(*menu.FindDescendant("Caption"));
  // One tap gives exactly one note, although both options carry the same action. The note is false
  // because the "Normal" view was already hidden.
  EXPECT_THAT(_actions->Notes, testing::ElementsAre(false));
  EXPECT_EQ(story.Result(), StoryResult::Completed);
}

TEST_F(StoryPanelTest, APageLeavesReversedAfterItsLastLineAndComesBackWithItsButton) {
  // The second round shows that the reversed exit leaves nothing behind: the page has to come in
  // again with its button visible.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const Task<StoryResult> story = Play("Page");
    RunSeconds(1.5);
    EXPECT_TRUE(Part("Page", "Next").IsActiveSelf());
    TapNext();
    RunSeconds(1.5);
    EXPECT_THAT(ShownTexts(), testing::Contains("后来。"));
    TapNext();
    // The button goes at once with the last tap, before the page has finished leaving.
    EXPECT_FALSE(Part("Page", "Next").IsActiveSelf());
    RunSeconds(0.6);
    // The story waits for the page to leave. It is still running 0.6 seconds after the tap and
    // done by 0.9.
    EXPECT_FALSE(story.IsDone());
    RunSeconds(0.3);
    EXPECT_EQ(story.Result(), StoryResult::Completed);
    RunSeconds(0.5);
  }
}

TEST_F(StoryPanelTest, EachTypeOfLineGoesToItsOwnView) {
  const Task<StoryResult> story = Play("Mixed");
  RunSeconds(1);
  EXPECT_TRUE(Part("Normal", "Box").IsActiveInHierarchy());
  EXPECT_FALSE(NodeOf(UIPanel::StoryPanel, "Page").IsActiveSelf());
  TapNext();
  RunSeconds(1.5);
  EXPECT_FALSE(NodeOf(UIPanel::StoryPanel, "Normal").IsActiveSelf());
  EXPECT_TRUE(NodeOf(UIPanel::StoryPanel, "Page").IsActiveSelf());
  EXPECT_THAT(ShownTexts(), testing::Contains("二"));
}

TEST_F(StoryPanelTest, ThePanelMadeAgainForEachStoryAddsNoFurtherPortraitLookups) {
  // The first story is built before the panel first exists, so only later ones go through the portrait extension.
  constexpr int Stories = 6;
  ExpectWarning("[查表失败] 表里没有 ID: 7");
  ExpectWarning("[CharacterTable] 未找到角色ID: 7 对应的立绘");
  for (int round = 0; round < Stories; ++round) {
    SCOPED_TRACE(round);
    const Task<StoryResult> story = Play("Stranger");
    RunSeconds(1);
    TapNext();
    ASSERT_EQ(story.Result(), StoryResult::Completed);
    // Long enough for the panel to have left and been destroyed.
    RunSeconds(1);
    // The panel must really be gone, or the next round would reuse it and inject nothing new.
    EXPECT_FALSE(Views().GetView(UIPanel::StoryPanel));
  }
  EXPECT_EQ(CountLogged("[StorySystemInjector] 注入成功"), Stories);
  // One lookup for each story after the first gives 6 - 1 = 5. Extensions piling up with every new
  // panel could push the count beyond that.
  EXPECT_EQ(CountLogged("[查表失败] 表里没有 ID: 7"), Stories - 1);
}

}  // namespace
}  // namespace sprout
