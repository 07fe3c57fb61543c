/*
 * Answers the story engine's lookups from rows in memory by scanning them in order, so the first
 * match wins where ids or table names repeat. InstallStoryFixture builds the provider and the
 * keyword controller and hands both to StoryManager; a test can make its rows with StoryLine.
 */
#include "support/StoryFixture.h"

#include "game/startup/assets/AssetManager.h"
#include "story/dialogue/StoryActionManager.h"
#include "story/dialogue/StoryCMDKeywordExtension.h"
#include "story/dialogue/StoryKeywordController.h"
#include "story/dialogue/StoryManager.h"
#include "story/dialogue/StorySystemAdapter.h"

namespace sprout {

std::shared_ptr<IStoryRow> FixtureStoryProvider::GetStoryById(int storyId) {
  for (const RofStoryRow& row : Rows) {
    // The adapter is given the address of the element in Rows, not a copy of the row.
    if (row.ID == storyId) return std::make_shared<StoryRowAdapter>(&row);
  }
  return nullptr;
}

std::shared_ptr<ICharacterInfo> FixtureStoryProvider::GetCharacterById(int characterId) {
  // With no table, or an id the table lacks, the reply is the none adapter, never null.
  if (Characters) {
    if (const CharacterConfigItem* item = Characters->GetCharacterConfig(characterId))
      return std::make_shared<CharacterInfoAdapter>(*item);
  }
  return std::make_shared<CharacterNoneInfoAdapter>();
}

std::shared_ptr<IStoryRow> FixtureStoryProvider::GetStoryByStoryTable(const std::string& storyTable) {
  for (const RofStoryRow& row : Rows) {
    // An empty name matches nothing; otherwise it would find the first line written without a
    // table name.
    if (!storyTable.empty() && row.StoryTable == storyTable) return std::make_shared<StoryRowAdapter>(&row);
  }
  return nullptr;
}

RofStoryRow StoryLine(int id, int nextId, int characterId, std::string content, int storyType, std::string storyTable) {
  RofStoryRow row;
  row.ID = id;
  row.NextID = nextId;
  row.CharacterID = characterId;
  row.Content = std::move(content);
  row.StoryType = storyType;
  row.StoryTable = std::move(storyTable);
  return row;
}

std::shared_ptr<FixtureStoryProvider> InstallStoryFixture(std::vector<RofStoryRow> rows) {
  std::shared_ptr<CharacterTable> characters;
  if (AssetManager::HasInstance() || AssetManager::GetPackage())
    characters = AssetManager::Instance()->LoadAsset<CharacterTable>(CharacterTable::AssetPath);
  auto provider = std::make_shared<FixtureStoryProvider>(std::move(rows), std::move(characters));
  auto keywords = std::make_shared<StoryKeywordController>();
  // Keywords are registered before the controller is moved away in Init.
  StoryCMDKeywordExtension::RegisterKeywords(keywords.get());
  StoryManager::Instance()->Init(provider, std::make_shared<ProjectStoryUIManager>(),
                                 std::make_shared<StoryActionManager>(), std::move(keywords));
  return provider;
}

}  // namespace sprout
