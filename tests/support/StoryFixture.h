#pragma once

#include <memory>
#include <vector>

#include "framework/tables/RofRows.h"
#include "story/dialogue/CharacterTable.h"
#include "story/dialogue/StoryTypes.h"

namespace sprout {

// Story lines held in memory in place of the story table, with the shipped character table when there is a package,
// or none.
class FixtureStoryProvider : public IStoryDataProvider {
 public:
  explicit FixtureStoryProvider(std::vector<RofStoryRow> rows, std::shared_ptr<CharacterTable> characters = nullptr)
      : Rows(std::move(rows)), Characters(std::move(characters)) {}

  std::shared_ptr<IStoryRow> GetStoryById(int storyId) override;
  std::shared_ptr<ICharacterInfo> GetCharacterById(int characterId) override;
  std::shared_ptr<IStoryRow> GetStoryByStoryTable(const std::string& storyTable) override;

  std::vector<RofStoryRow> Rows;
  std::shared_ptr<CharacterTable> Characters;
};

// A line, written as the table writes it.
RofStoryRow StoryLine(int id, int nextId, int characterId, std::string content, int storyType = 0,
                      std::string storyTable = {});

// Sets the engine up as the game does, but over these lines, and with the real panel, actions and keywords.
std::shared_ptr<FixtureStoryProvider> InstallStoryFixture(std::vector<RofStoryRow> rows);

}  // namespace sprout
