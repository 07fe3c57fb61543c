/*
 * Drives the quest system frame by frame and lets a test stop inside a story. Hold and the test
 * meet in one static record: Hold notes its name and line there and waits, Settle returns when it
 * sees such a wait, and Advance completes it. Progress is counted in the quest's context instead,
 * so a restart can drop the wait and still resume.
 */
#include "support/QuestTest.h"

#include <map>

#include "engine/core/Singletons.h"
#include "game/startup/account/Account.h"
#include "home/economy/SystemScript.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "story/quests/QuestActionExecutor.h"
#include "story/quests/QuestRows.h"
#include "story/quests/QuestSystemAdapter.h"
#include "support/Accounts.h"
#include "support/Content.h"

namespace sprout {

namespace {

constexpr int LinesPerHold = 3;

struct HeldState {
  std::string Name;
  int Line = -1;
  std::shared_ptr<CompletionSource<>> Next;
  std::map<std::string, int> Shown;
};

HeldState& Held() {
  static HeldState state;
  return state;
}

Task<bool> Hold(std::shared_ptr<QuestRuntimeData>, QuestActionExecutor::Args args,
                std::shared_ptr<ExecutionContext> context) {
  const std::string name = args.empty() ? std::string() : args.front().ToString();
  const std::shared_ptr<ExecutionContext> progress = context->GetOrCreateChild("hold");
  for (int line = progress->GetInt("done", 0); line < LinesPerHold; ++line) {
    HeldState& held = Held();
    held.Name = name;
    held.Line = line;
    ++held.Shown[name];
    held.Next = std::make_shared<CompletionSource<>>();
    co_await held.Next->GetTask();
    // Counted before the save, or a restart would repeat a finished line.
    progress->SetInt("done", line + 1);
    QuestManager::Instance()->SaveData();
  }
  Held().Name.clear();
  Held().Line = -1;
  // Left at 3, the count would make a later Hold in this context skip its loop.
  context->RemoveChild("hold");
  co_return true;
}

struct HoldAction {
  static void Declare(QuestActionExecutor::Registrar& registrar) { registrar.ActionWithContext("Hold", &Hold); }
};

}  // namespace

QuestTest::QuestTest() {
  // The record is static and would carry one test's counts into the next.
  Held() = {};
}

RofQuestsRow QuestTest::Row(int id, QuestType type) {
  RofQuestsRow row;
  row.ID = id;
  row.QuestType = int(type);
  row.Title = "任务" + std::to_string(id);
  return row;
}

void QuestTest::Start(std::vector<RofQuestsRow> rows) {
  _rows = std::move(rows);
  Singletons::Put(std::make_shared<QuestRowSet>(QuestRowSet{_rows}));
  StartShipped();
  // After StartShipped, which sets the flag that SaveAndRestart goes by.
  _shipped = false;
}

void QuestTest::StartShipped() {
  _shipped = true;
  LoadAccountAndStartClock();
  auto script = std::make_shared<SystemScript>();
  script->Active();
  _script = script;
  QuestActionExecutor::RegisterActionFrom<HoldAction>();
  QuestSystemAdapter::Init();
}

void QuestTest::SaveAndRestart() {
  ASSERT_TRUE(Account::Instance()->ForceSave(SaveData::Game));
  // What was waiting is gone with the process.
  Held().Name.clear();
  Held().Line = -1;
  Held().Next.reset();
  Restart();
  BuildNodes(R"(<Use template="parts/DeveloperStage"/>)");
  if (_shipped) {
    StartShipped();
  } else {
    // Passed by value, so the rows are copied before Start overwrites them.
    Start(_rows);
  }
  // As the home does when it opens: a check pass runs beside the recovery.
  Quests().RefreshCheckQuests(false);
  Quests().ChangeMark(1);
}

void QuestTest::Settle() {
  for (int frame = 0; frame < 600; ++frame) {
    RunFrames(1);
    if (Quests().UpdateMark() == 0 && !Quests().HasRunning() && Package().AppendQuestIds.empty()) return;
    // A held story waits for the test, so no number of frames would finish it.
    if (!Held().Name.empty() && Quests().UpdateMark() == 0) return;
  }
}

int64_t QuestTest::Gold() {
  return Account::Instance()->AccountGameData->GoldCurrency();
}

void QuestTest::SetTrueLevel(int level) {
  // The experience at which each level begins, by the institute's own curve.
  int64_t exp = 0;
  // Counts up from 1, so it stops at the level's first point; a level already reached changes
  // nothing.
  while (ResearchInstituteMgr::Instance()->TrueLevel() < level) {
    Account::Instance()->AccountGameData->ResearchInstituteData->TotalExp = ++exp;
  }
}

std::string QuestTest::HeldStory() {
  return Held().Name;
}

int QuestTest::HeldLine() {
  return Held().Line;
}

int QuestTest::LinesShown(const std::string& name) {
  return Held().Shown[name];
}

void QuestTest::Advance() {
  const std::shared_ptr<CompletionSource<>> next = Held().Next;
  ASSERT_TRUE(next) << "no held story is waiting";
  // Cleared before completing, as Hold may resume at once and put the next line's source here.
  Held().Next.reset();
  next->Complete();
  RunFrames(2);
}

}  // namespace sprout
