#pragma once

#include <memory>
#include <string>

#include "story/dialogue/CharacterTable.h"
#include "story/dialogue/StoryTypes.h"

namespace sprout {

struct RofStoryRow;

// A character as the views see it: with the portrait, when there is one.
class ICharacterIconInfo : public ICharacterInfo {
 public:
  virtual std::shared_ptr<Sprite> Icon() const = 0;
};

// A row of the story table, as the engine reads it.
class StoryRowAdapter : public IStoryRow {
 public:
  explicit StoryRowAdapter(const RofStoryRow* row) : _row(row) {}

  int ID() const override;
  int NextID() const override;
  int StoryType() const override;
  int CharacterID() const override;
  std::string Content() const override;
  float Time() const override;
  std::string MenuStr() const override;
  std::string MenuAction() const override;
  std::string TextAction() const override;
  std::string CloaseAction() const override;
  std::string StoryTable() const override;

 private:
  // The tables live as long as the game.
  const RofStoryRow* _row;
};

class CharacterInfoAdapter : public ICharacterIconInfo {
 public:
  explicit CharacterInfoAdapter(const CharacterConfigItem& item) : _name(item.Name), _icon(item.StandIcon) {}
  std::string Name() const override { return _name; }
  int Quality() const override { return 0; }
  std::shared_ptr<Sprite> Icon() const override { return _icon; }

 private:
  std::string _name;
  std::shared_ptr<Sprite> _icon;
};

// A speaker the table does not know.
class CharacterNoneInfoAdapter : public ICharacterIconInfo {
 public:
  std::string Name() const override { return "空名字"; }
  int Quality() const override { return 0; }
  std::shared_ptr<Sprite> Icon() const override { return nullptr; }
};

// What the portrait extension answers.
class CharacterInfoWithIcon : public CharacterInfoAdapter {
 public:
  using CharacterInfoAdapter::CharacterInfoAdapter;
};

// Lines from the story table, speakers from the character table.
class ProjectStoryDataProvider : public IStoryDataProvider {
 public:
  explicit ProjectStoryDataProvider(std::shared_ptr<CharacterTable> table) : _table(std::move(table)) {}

  std::shared_ptr<IStoryRow> GetStoryById(int storyId) override;
  // Never null.
  std::shared_ptr<ICharacterInfo> GetCharacterById(int characterId) override;
  // The first row in the file with exactly this tag.
  std::shared_ptr<IStoryRow> GetStoryByStoryTable(const std::string& storyTable) override;

 private:
  std::shared_ptr<CharacterTable> _table;
};

// Shows each line by opening "StoryPanel" with it.
class ProjectStoryUIManager : public IStoryUIManager {
 public:
  void OpenStoryPanel(std::shared_ptr<StoryData> data) override;
  void CloseStoryPanel() override;
  void CloseGameHubPanel() override {}
  void OpenGameHubPanel() override {}
};

// Joins the dialogue engine to the rest of the game.
namespace StorySystemAdapter {

// Once, before any story is played.
void InitializeStorySystem();

}  // namespace StorySystemAdapter

// Wraps a provider so that the speakers it finds in `_table` come with their portraits.
class ExtendedDataProvider : public IStoryDataProvider {
 public:
  ExtendedDataProvider(std::shared_ptr<IStoryDataProvider> original, std::shared_ptr<CharacterTable> table)
      : _original(std::move(original)), _table(std::move(table)) {}

  std::shared_ptr<IStoryRow> GetStoryById(int storyId) override { return _original->GetStoryById(storyId); }
  std::shared_ptr<ICharacterInfo> GetCharacterById(int characterId) override;
  std::shared_ptr<IStoryRow> GetStoryByStoryTable(const std::string& storyTable) override {
    return _original->GetStoryByStoryTable(storyTable);
  }

  const std::shared_ptr<CharacterTable>& Table() const { return _table; }

 private:
  std::shared_ptr<IStoryDataProvider> _original;
  std::shared_ptr<CharacterTable> _table;
};

// Run by the story panel as it is set up: puts the portrait extension around the engine's data provider.
struct StorySystemInjector {
  void Init();

  // 扩展配置
  std::shared_ptr<CharacterTable> _characterTable;
  FIELDS(StorySystemInjector, _characterTable)
};

}  // namespace sprout
