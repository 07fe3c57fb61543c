/*
 * Lays out a card table for the tests: chosen ranks, a stacked deck, a forced chip and committed
 * results. The constructor seeds the deck with a fixed number, so the draws are the same in each
 * run.
 */
#include "support/CardTableTest.h"

#include "cultivation/engine/chips/PlantV3ProtocolChipRuntime.h"
#include "engine/core/Strings.h"
#include "support/Accounts.h"

namespace sprout {

CardTableTest::CardTableTest() {
  LoadAccount();
  Config.EnsureDefaults();
  Table.CardDeck.Reset(20260302);
}

// Draws random cards and keeps those whose rank is next in the list. For ranks {5, 9} with one
// open it draws face-up cards until a 5, then face-down ones until a 9. The ranks must be ones the
// deck can deal, or the loop does not end.
std::vector<PlantV3Card> CardTableTest::Cards(const std::vector<int>& ranks, int openCount) {
  std::vector<PlantV3Card> cards;
  while (cards.size() < ranks.size()) {
    const PlantV3Card card = Table.CardDeck.CreateRandomCard(std::ssize(cards) < openCount, CardSuit::Root);
    if (card.Rank == ranks[cards.size()]) cards.push_back(card);
  }
  return cards;
}

void CardTableTest::StackDeck(int rank) {
  // Draws from a copy, so the trial card is not taken from the real deck. A miss moves the real
  // deck on by one random number.
  while (PlantV3CardDeck(Table.CardDeck).CreateRandomCard(true).Rank != rank) {
    Table.CardDeck.NextFloat();
  }
}

void CardTableTest::GiveChip(const std::string& id) {
  Table.ProtocolChipStates.clear();
  Table.ForcedProtocolChipId = id;
  PlantV3ProtocolChipRuntime::RollRunChip(Table, nullptr);
}

ProtocolResult CardTableTest::Commit(const std::shared_ptr<ProtocolResult>& result) {
  Table.ProtocolResult = result;
  // The gain is added at each call, so committing one result twice counts it twice.
  Table.ProtocolMultiplier += result->ProtocolMultiplierDelta;
  return *result;
}

std::vector<int> CardTableTest::RanksOf(const std::vector<PlantV3Card>& cards) {
  std::vector<int> ranks;
  for (const PlantV3Card& card : cards) {
    ranks.push_back(card.Rank);
  }
  return ranks;
}

std::string CardTableTest::TagsOf(const ProtocolResult& result) {
  std::vector<std::string> tags;
  for (const ProtocolBonusTag& tag : result.BonusTags) {
    tags.push_back(FormatText("{0}={1:0.###}", tag.Id, tag.Value));
  }
  return Join(tags, " ");
}

}  // namespace sprout
