#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "cultivation/engine/config/PlantV3ConfigData.h"
#include "cultivation/engine/records/PlantV3RunData.h"
#include "support/EngineTest.h"

namespace sprout {

// A run with the built-in balance and no host, on whose table a test lays the cards that it wants.
class CardTableTest : public EngineTest {
 protected:
  CardTableTest();

  // Root cards of these ranks, of which the first `openCount` are face up.
  std::vector<PlantV3Card> Cards(const std::vector<int>& ranks, int openCount = 0);
  // Moves the deck on until its next random card has this rank.
  void StackDeck(int rank);
  void GiveChip(const std::string& id);
  // Stores the result and adds its gain to the run, as the host would.
  ProtocolResult Commit(const std::shared_ptr<ProtocolResult>& result);

  static std::vector<int> RanksOf(const std::vector<PlantV3Card>& cards);
  // As in "blind=0.6 natural=0.3".
  static std::string TagsOf(const ProtocolResult& result);

  PlantV3ConfigData Config;
  PlantV3RunData Table;
};

}  // namespace sprout
