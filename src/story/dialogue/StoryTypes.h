#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/fields/Fields.h"
#include "engine/flow/Task.h"
#include "framework/actions/ActionArgument.h"
#include "framework/actions/ActionParser.h"
#include "framework/json/JsonValue.h"
#include "framework/json/LiteDictionary.h"

// What the dialogue engine knows of a game: the shapes of its data and the four services it is given at start-up.
namespace sprout {

class StoryContext;
class StoryData;

// Override stops everything that plays; Enqueue plays at once when idle, else after those already waiting.
enum class StoryPlayMode { Override = 0, Enqueue = 1 };
enum class StoryResult { Completed = 0, Interrupted = 1 };
// Chooses the view that shows a line.
enum class StoryType { Normal = 0, System = 1, Story = 2 };
ENUM_NAMES(StoryType, Normal, System, Story)

// One line of the story table.
class IStoryRow {
 public:
  virtual ~IStoryRow() = default;
  virtual int ID() const = 0;
  // -1 ends the chain.
  virtual int NextID() const = 0;
  virtual int StoryType() const = 0;
  // -1 for narration.
  virtual int CharacterID() const = 0;
  virtual std::string Content() const = 0;
  virtual float Time() const = 0;
  virtual std::string MenuStr() const = 0;
  virtual std::string MenuAction() const = 0;
  virtual std::string TextAction() const = 0;
  virtual std::string CloaseAction() const = 0;
  // The tag of a story's first line.
  virtual std::string StoryTable() const = 0;
};

class ICharacterInfo {
 public:
  virtual ~ICharacterInfo() = default;
  virtual std::string Name() const = 0;
  virtual int Quality() const = 0;
};

class IStoryDataProvider {
 public:
  virtual ~IStoryDataProvider() = default;
  // Null when the table has no such line.
  virtual std::shared_ptr<IStoryRow> GetStoryById(int storyId) = 0;
  // The game's provider never answers null.
  virtual std::shared_ptr<ICharacterInfo> GetCharacterById(int characterId) = 0;
  // Null for an unknown tag.
  virtual std::shared_ptr<IStoryRow> GetStoryByStoryTable(const std::string& storyTable) = 0;
};

class IStoryUIManager {
 public:
  virtual ~IStoryUIManager() = default;
  virtual void OpenStoryPanel(std::shared_ptr<StoryData> data) = 0;
  virtual void CloseStoryPanel() = 0;
  virtual void CloseGameHubPanel() = 0;
  virtual void OpenGameHubPanel() = 0;
};

// One use of an action of a line. `Active` answers whether the line's later actions may run.
class IStoryAction : public std::enable_shared_from_this<IStoryAction> {
 public:
  virtual ~IStoryAction() = default;
  virtual void Init(std::vector<ActionArgument> args) = 0;
  virtual Task<bool> Active(std::shared_ptr<StoryContext> context) = 0;
};

class IStoryActionManager {
 public:
  virtual ~IStoryActionManager() = default;
  // Null for a null action or one that cannot be made.
  virtual std::shared_ptr<IStoryAction> CreateStoryAction(const ActionParser* action,
                                                          const std::shared_ptr<StoryContext>& context) = 0;
};

// A keyword's text for (context, key, arguments); nothing when it has none.
using StoryKeywordHandler = std::function<std::optional<std::string>(
    const std::shared_ptr<StoryContext>& context, const std::string& key, const std::vector<ActionArgument>& args)>;

class IStoryKeywordHandler {
 public:
  virtual ~IStoryKeywordHandler() = default;
  virtual void RegisterKeyword(const std::string& key, StoryKeywordHandler handler) = 0;
  virtual void UnregisterKeyword(const std::string& key) = 0;
  virtual bool ContainsKeyword(const std::string& key) const = 0;
  virtual std::optional<std::string> ProcessKeyword(const std::shared_ptr<StoryContext>& context,
                                                    const std::string& key,
                                                    const std::vector<ActionArgument>* args) = 0;
};

// A view that shows lines of one type.
class IStoryPlayer {
 public:
  virtual ~IStoryPlayer() = default;
  virtual sprout::StoryType GetStoryType() const = 0;
  virtual void Init() = 0;
  virtual void Open(std::shared_ptr<StoryData> data) = 0;
  virtual void Close() = 0;
};

// The values that all lines of one story share, in the order they were first set. A null value counts as absent.
class StoryCommonData : public LiteDictionary<std::string, JsonValue> {
 public:
  using LiteDictionary::LiteDictionary;

  // A missing or null value is first stored as 0. A number goes through its text, anything else is parsed from its
  // text, and what does not parse gives 0.
  int GetIntegerValue(const std::string& key);
};

// What the lines of one playing story share: its values and the services that expand its texts and make its actions.
class StoryContext : public std::enable_shared_from_this<StoryContext> {
 public:
  StoryContext(std::shared_ptr<StoryCommonData> commonData, std::shared_ptr<IStoryKeywordHandler> keywordHandler,
               std::shared_ptr<IStoryActionManager> actionManager);

  // Never null.
  const std::shared_ptr<StoryCommonData>& CommonData() const { return _commonData; }
  const std::shared_ptr<IStoryKeywordHandler>& KeywordHandler() const { return _keywordHandler; }
  const std::shared_ptr<IStoryActionManager>& ActionManager() const { return _actionManager; }

  // Null when the bag has no such value.
  JsonValue GetValue(const std::string& key) const;
  void SetValue(const std::string& key, JsonValue value);
  // The text with its expressions expanded in this context.
  std::string CMD_Check(const std::string& text);

 private:
  std::shared_ptr<StoryCommonData> _commonData;
  std::shared_ptr<IStoryKeywordHandler> _keywordHandler;
  std::shared_ptr<IStoryActionManager> _actionManager;
};

}  // namespace sprout
