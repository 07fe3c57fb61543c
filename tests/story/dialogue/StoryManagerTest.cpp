/*
 * Plays short scripted stories through the real StoryManager, with a panel that only records what
 * it is shown and a provider built from in-memory rows. The fixture's constructor fills the rows
 * and Install hands provider, panel, actions and keywords to the single manager. Tests that edit
 * the rows call Install again to put a fresh provider in place. No frames are run: Advance calls
 * Next on the line last shown, and the effects are checked straight afterwards. Callers are
 * followed through the Task that PlayStory returns, which ends as Completed or Interrupted.
 */
#include "engine/flow/Waits.h"
#include "story/dialogue/StoryActionManager.h"
#include "story/dialogue/StoryCMDKeywordExtension.h"
#include "story/dialogue/StoryKeywordController.h"
#include "story/dialogue/StoryManager.h"
#include "support/EngineTest.h"
#include "support/StoryFixture.h"

namespace sprout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The panel, as far as the engine can tell: it only notes what it was asked to show.
class RecordingUI : public IStoryUIManager {
 public:
  void OpenStoryPanel(std::shared_ptr<StoryData> data) override {
    Shown.push_back(data->Id);
    // Holding the line here keeps it alive, so a test can call Next on it later, even after its
    // story was stopped.
    Current = data;
    IsOpen = true;
  }
  void CloseStoryPanel() override { IsOpen = false; }
  void CloseGameHubPanel() override { ++HubCloses; }
  void OpenGameHubPanel() override { ++HubOpens; }

  std::vector<int> Shown;
  std::shared_ptr<StoryData> Current;
  bool IsOpen = false;
  // Closes and opens are counted apart, so a test can tell a hub that was given back from one that
  // was merely left shut.
  int HubCloses = 0;
  int HubOpens = 0;
};

// An action that waits until the test lets it go.
class HeldAction : public IStoryAction {
 public:
  explicit HeldAction(CompletionSource<bool> release, int* runs) : _release(std::move(release)), _runs(runs) {}
  void Init(std::vector<ActionArgument>) override {}
  Task<bool> Active(std::shared_ptr<StoryContext>) override {
    // Counted before the wait, so a run that is still held already shows in the counter.
    ++*_runs;
    co_return co_await _release.GetTask();
  }

 private:
  // A copy of the test's source. Both share one completion, so completing the test's copy releases
  // this one.
  CompletionSource<bool> _release;
  // Points into the TestActions that made the action, which must therefore outlive it.
  int* _runs;
};

// The game's actions, and "Hold", which waits for the test.
class TestActions : public StoryActionManager {
 public:
  std::shared_ptr<IStoryAction> CreateStoryAction(const ActionParser* action,
                                                  const std::shared_ptr<StoryContext>& context) override {
    // Release is copied when the action is made. Putting a new source into Release later affects
    // actions made after that, not those already waiting.
    if (action && action->ActionName == "Hold") return std::make_shared<HeldAction>(Release, &HoldRuns);
    return StoryActionManager::CreateStoryAction(action, context);
  }

  CompletionSource<bool> Release;
  int HoldRuns = 0;
};

class StoryManagerTest : public EngineTest {
 protected:
  StoryManagerTest() {
    for (int id = 1; id <= 5; ++id)
      _rows.push_back(StoryLine(id, id < 5 ? id + 1 : -1, 1, "第" + std::to_string(id) + "句"));
    // The tag sits on the first row alone; the rest of the story is reached through the next ids.
    _rows.front().StoryTable = "Five";
    _rows.push_back(StoryLine(11, 12, -1, "一", 0, "Two"));
    _rows.push_back(StoryLine(12, -1, 2, "二"));
    _rows.push_back(StoryLine(20010, -1, -1, "别的故事", 0, "Other"));
    Install();
  }

  // Keywords and provider are made anew, while panel and actions stay the same objects, so what
  // was recorded before a second Install is kept.
  void Install() {
    auto keywords = std::make_shared<StoryKeywordController>();
    StoryCMDKeywordExtension::RegisterKeywords(keywords.get());
    _provider = std::make_shared<FixtureStoryProvider>(_rows);
    Manager().Init(_provider, _ui, _actions, keywords);
  }

  static StoryManager& Manager() { return *StoryManager::Instance(); }

  // The line on screen goes on, as a tap on the next button would have it.
  void Advance() {
    // A failed ASSERT leaves this helper, not the test that called it.
    ASSERT_TRUE(_ui->Current);
    _ui->Current->Next();
  }

  // Leaves out the completion callback, since these tests watch the returned Task instead.
  Task<StoryResult> Play(int id, StoryPlayMode mode = StoryPlayMode::Enqueue, int from = 0,
                         std::function<void(int)> onLine = nullptr) {
    return Manager().PlayStory(id, nullptr, nullptr, mode, from, std::move(onLine));
  }

  std::vector<RofStoryRow> _rows;
  std::shared_ptr<FixtureStoryProvider> _provider;
  std::shared_ptr<RecordingUI> _ui = std::make_shared<RecordingUI>();
  std::shared_ptr<TestActions> _actions = std::make_shared<TestActions>();
};

TEST_F(StoryManagerTest, StoryMinusOneCompletesAtOnceWithoutThePanel) {
  int completions = 0;
  const Task<StoryResult> result =
      Manager().PlayStory(-1, [&] { ++completions; }, nullptr, StoryPlayMode::Override, 0, nullptr);
  // Done as soon as the call returns, though nothing was advanced.
  ASSERT_TRUE(result.IsDone());
  EXPECT_EQ(result.Result(), StoryResult::Completed);
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(_ui->Shown, IsEmpty());
  EXPECT_FALSE(Manager().IsPlaying());
}

TEST_F(StoryManagerTest, EnqueuedStoriesPlayInTurnAndEachCallerHearsCompleted) {
  const Task<StoryResult> first = Play(11);
  const Task<StoryResult> second = Play(1);
  // The second story joins the queue while the panel is open, so the hub is closed once for both.
  EXPECT_EQ(_ui->HubCloses, 1);
  // Story 11 has two lines, so the second Advance ends it and starts story 1 in the same call.
  for (int line = 0; line < 2; ++line)
    Advance();
  ASSERT_TRUE(first.IsDone());
  EXPECT_EQ(first.Result(), StoryResult::Completed);
  EXPECT_TRUE(Manager().IsPlaying());
  for (int line = 0; line < 5; ++line)
    Advance();
  EXPECT_EQ(second.Result(), StoryResult::Completed);
  EXPECT_FALSE(Manager().IsPlaying());
  EXPECT_THAT(_ui->Shown, ElementsAre(11, 12, 1, 2, 3, 4, 5));
  EXPECT_FALSE(_ui->IsOpen);
  // The hub comes back once, after the whole queue has run out, and not between the two stories.
  EXPECT_EQ(_ui->HubOpens, 1);
}

// A caller who wakes at the end of its story and looks finds the next one already under way, or the panel shut.
TEST_F(StoryManagerTest, ACallerIsToldOnlyOnceTheNextStoryHasStartedOrThePanelHasClosed) {
  // What the manager and the panel looked like at the moment a waiting caller resumed.
  struct Seen {
    bool IsPlaying = false;
    bool IsOpen = false;
    int Shown = 0;
  };
  std::vector<Seen> seen;
  const auto note = [&] {
    seen.push_back({Manager().IsPlaying(), _ui->IsOpen, _ui->Shown.empty() ? 0 : _ui->Shown.back()});
  };
  // The lambda captures nothing and takes its arguments by value, so they live in the coroutine's
  // frame. Captures would be gone once this temporary closure is destroyed, while the coroutine is
  // still suspended.
  [](Task<StoryResult> story, std::function<void()> then) -> Task<> {
    co_await story;
    then();
  }(Play(11), note);
  [](Task<StoryResult> story, std::function<void()> then) -> Task<> {
    co_await story;
    then();
  }(Play(20010), note);
  Advance();
  Advance();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].IsPlaying);
  EXPECT_EQ(seen[0].Shown, 20010);
  Advance();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_FALSE(seen[1].IsPlaying);
  EXPECT_FALSE(seen[1].IsOpen);

  // And an interrupted caller finds the story that replaced its own.
  seen.clear();
  [](Task<StoryResult> story, std::function<void()> then) -> Task<> {
    EXPECT_EQ(co_await story, StoryResult::Interrupted);
    then();
  }(Play(1), note);
  const Task<StoryResult> replacing = Play(11, StoryPlayMode::Override);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].IsPlaying);
  EXPECT_EQ(seen[0].Shown, 11);
}

TEST_F(StoryManagerTest, OverrideInterruptsThePlayingAndTheWaitingStories) {
  const Task<StoryResult> playing = Play(1);
  const Task<StoryResult> waiting = Play(11);
  Advance();
  const std::shared_ptr<StoryData> stale = _ui->Current;
  const Task<StoryResult> replacing = Play(20010, StoryPlayMode::Override);
  EXPECT_EQ(playing.Result(), StoryResult::Interrupted);
  // Override drops the queue as well: story 11 never showed a line and still reports Interrupted.
  EXPECT_EQ(waiting.Result(), StoryResult::Interrupted);
  // A line of the stopped story goes nowhere.
  stale->Next();
  EXPECT_THAT(_ui->Shown, ElementsAre(1, 2, 20010));
  Advance();
  EXPECT_EQ(replacing.Result(), StoryResult::Completed);
}

TEST_F(StoryManagerTest, AResumedStorySkipsTheLinesAlreadySeen) {
  const struct {
    int From;
    std::vector<int> Shown;
    std::string Log;
  } cases[] = {
      {2, {3, 4, 5}, "[断点续播] 跳过 2 条对话，剩余 3 条"},
      {9, {}, "[断点续播] 跳过 5 条对话，剩余 0 条"},
      {0, {1, 2, 3, 4, 5}, ""},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.From);
    _ui->Shown.clear();
    const Task<StoryResult> story = Manager().PlayStory("Five", entry.From, nullptr);
    for (size_t line = 0; line < entry.Shown.size(); ++line)
      Advance();
    EXPECT_EQ(_ui->Shown, entry.Shown);
    EXPECT_EQ(story.Result(), StoryResult::Completed);
    if (!entry.Log.empty()) EXPECT_EQ(CountLogged(entry.Log), 1);
  }
}

TEST_F(StoryManagerTest, EachFinishedLineIsReportedBeforeTheStoryCompletes) {
  std::vector<int> finished;
  bool completedFirst = false;
  const Task<StoryResult> story = Play(11, StoryPlayMode::Enqueue, 0, [&](int id) { finished.push_back(id); });
  // The flag is set when this waiter resumes, and becomes true if both lines had been reported by
  // then. It goes by pointer because the coroutine keeps its own copy of every parameter.
  [](Task<StoryResult> story, bool* flag, std::vector<int>* finished) -> Task<> {
    co_await story;
    *flag = finished->size() == 2;
  }(story, &completedFirst, &finished);
  Advance();
  Advance();
  EXPECT_THAT(finished, ElementsAre(11, 12));
  EXPECT_TRUE(completedFirst);
}

TEST_F(StoryManagerTest, AnUnknownTagIsLoggedAndCompletes) {
  ExpectError("未找到StoryTable标签为 'Nowhere' 的故事");
  const Task<StoryResult> story = Manager().PlayStory("Nowhere");
  // An unknown tag ends as Completed and not as an exception, so a caller awaiting the story
  // simply carries on.
  EXPECT_EQ(story.Result(), StoryResult::Completed);
  EXPECT_THAT(_ui->Shown, IsEmpty());
}

TEST_F(StoryManagerTest, AChainStopsAtAMissingLineAndAtALineItHasShownAlready) {
  // 30 and 31 point at each other, and 40 points at 99, which has no row.
  _rows.push_back(StoryLine(30, 31, -1, "圈"));
  _rows.push_back(StoryLine(31, 30, -1, "又回来"));
  _rows.push_back(StoryLine(40, 99, -1, "断了"));
  Install();
  ExpectError("故事 30 的NextID回到已载入的对话 30");
  ExpectError("未找到故事数据: 99");
  const Task<StoryResult> loop = Play(30);
  Advance();
  Advance();
  EXPECT_EQ(loop.Result(), StoryResult::Completed);
  const Task<StoryResult> broken = Play(40);
  Advance();
  EXPECT_EQ(broken.Result(), StoryResult::Completed);
  EXPECT_THAT(_ui->Shown, ElementsAre(30, 31, 40));

  // A chain with no line at all starts, ends, and gives the hub back.
  ExpectError("未找到故事数据: 77");
  EXPECT_EQ(Play(77).Result(), StoryResult::Completed);
  EXPECT_FALSE(Manager().IsPlaying());
}

TEST_F(StoryManagerTest, AMissingServiceFailsTheRequest) {
  const struct {
    bool Data, Ui, Actions;
    std::string Message;
  } cases[] = {
      {false, true, true, "StoryManager.DataProvider 未设置"},
      {true, false, true, "StoryManager.UIManager 未设置"},
      {true, true, false, "StoryManager.ActionManager 未设置"},
  };
  for (const auto& entry : cases) {
    // Each case takes away one of the three services, so the message has to name that one.
    // Keywords are null in all three cases and raise no complaint of their own.
    Manager().Init(entry.Data ? _provider : nullptr, entry.Ui ? _ui : nullptr, entry.Actions ? _actions : nullptr,
                   nullptr);
    // Both the call and Result stand inside the try, so the exception is caught whichever of them
    // throws it.
    try {
      Play(1).Result();
      ADD_FAILURE() << entry.Message;
    } catch (const std::exception& error) {
      EXPECT_EQ(error.what(), entry.Message);
    }
  }
}

TEST_F(StoryManagerTest, ToStoryReplacesTheStoryAndTheLineGoesNoFurther) {
  // The bracketed actions run in order. ToStory replaces the story, so OverlyGold behind it must
  // not run any more.
  _rows[0].CloseAction = "[ToStory:20010][OverlyGold:5]";
  Install();
  const Task<StoryResult> first = Play(1);
  Advance();
  EXPECT_EQ(first.Result(), StoryResult::Interrupted);
  EXPECT_EQ(CountLogged("[OverlyGold]"), 0);
  Advance();
  EXPECT_THAT(_ui->Shown, ElementsAre(1, 20010));
  EXPECT_FALSE(Manager().IsPlaying());
}

// A second tap while a line's close action is still at work would run it, and skip a line, twice.
TEST_F(StoryManagerTest, ALineIsLeftOnceWhateverItsCloseActionAwaits) {
  _rows[0].CloseAction = "[Hold]";
  _rows[1].CloseAction = "[Hold]";
  Install();
  const Task<StoryResult> story = Play(1);
  // The first tap starts the close action, which waits on Release. The second finds the line
  // already being left and does nothing, so HoldRuns stays at 1.
  Advance();
  Advance();
  EXPECT_EQ(_actions->HoldRuns, 1);
  _actions->Release.Complete(true);
  EXPECT_THAT(_ui->Shown, ElementsAre(1, 2));

  // The line lives on for its own close action though nobody holds it any more, and stays where it is on false.
  const std::weak_ptr<StoryData> line = _ui->Current;
  _actions->Release = CompletionSource<bool>();
  Advance();
  _ui->Current = nullptr;
  EXPECT_FALSE(line.expired());
  _actions->Release.Complete(false);
  EXPECT_THAT(_ui->Shown, ElementsAre(1, 2));
  EXPECT_TRUE(Manager().IsPlaying());
}

TEST_F(StoryManagerTest, StopStoryInterruptsEverythingAndClosesThePanel) {
  const Task<StoryResult> playing = Play(1);
  const Task<StoryResult> waiting = Play(11);
  Manager().StopStory();
  EXPECT_EQ(playing.Result(), StoryResult::Interrupted);
  EXPECT_EQ(waiting.Result(), StoryResult::Interrupted);
  EXPECT_FALSE(Manager().IsPlaying());
  EXPECT_FALSE(_ui->IsOpen);
  // Unlike a story that runs to its end, a stopped one does not reopen the hub.
  EXPECT_EQ(_ui->HubOpens, 0);
}

}  // namespace
}  // namespace sprout
