#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/flow/Task.h"
#include "framework/tables/RofRows.h"
#include "story/quests/QuestManager.h"
#include "support/PanelTest.h"

namespace sprout {

// A loaded account, a quest table of the test's own and the quest system started on it, as the game starts it.
//
// Besides the game's actions the fixture offers [Hold:name], which stands for a story of three lines: it counts each
// finished line in the context's child "hold", saves, and waits for the test to finish the next line with Advance. A
// restart in the middle of it resumes at the line it had reached.
class QuestTest : public PanelTest {
 protected:
  QuestTest();

  static RofQuestsRow Row(int id, QuestType type = QuestType::System);
  // Starts the quest system with these rows, as at every start of the game.
  void Start(std::vector<RofQuestsRow> rows);
  // The same with the shipped quest table.
  void StartShipped();
  // Saves, quits, starts again and starts the quest system with the same rows.
  void SaveAndRestart();

  static QuestManager& Quests() { return *QuestManager::Instance(); }
  static QuestsPackage& Package() { return *QuestManager::Package(); }
  static std::shared_ptr<QuestRuntimeData> Live(int id) { return Quests().FindQuest(id); }
  // Runs frames until no check pass is due; at most a few seconds' worth.
  static void Settle();
  static int64_t Gold();
  static void SetTrueLevel(int level);
  // The gold of one [smallGold:1], or of its critical hit.
  static auto OnePayment() { return testing::AnyOf(1050, 1575); }

  // The held stories: the name and line of the one waiting now, or empty.
  static std::string HeldStory();
  static int HeldLine();
  // How many lines each held story has shown in all, over every start.
  static int LinesShown(const std::string& name);
  // Finishes the line on screen.
  static void Advance();

 private:
  std::vector<RofQuestsRow> _rows;
  bool _shipped = false;
  // Applies the currencies that rewards send.
  std::shared_ptr<Object> _script;
};

}  // namespace sprout
