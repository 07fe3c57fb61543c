#pragma once

#include <map>
#include <string>
#include <vector>

#include "story/dialogue/StoryData.h"
#include "story/dialogue/StoryManager.h"
#include "support/StoryFixture.h"

namespace sprout {

// A story table of a test's own: each story a list of lines, numbered from `first`.
struct FixtureLine {
  std::string Content;
  std::string MenuStr;
  std::string MenuAction;
  std::string CloseAction;
};

class FixtureStories : public FixtureStoryProvider {
 public:
  FixtureStories() : FixtureStoryProvider({}) {}

  // Spoken by the assistant.
  void Add(const std::string& tag, int first, std::vector<FixtureLine> lines);
};

// Reads every line at once, a frame after it is shown, and picks the choice it is told to. Holding it stops the
// reading, as a player who quits in the middle of a story would.
class FixtureReader : public IStoryUIManager {
 public:
  void OpenStoryPanel(std::shared_ptr<StoryData> data) override;
  void CloseStoryPanel() override {}
  void CloseGameHubPanel() override {}
  void OpenGameHubPanel() override {}

  int Choice = 0;
  bool Hold = false;
  std::vector<int> ShownLines;

 private:
  Task<> ReadAsync(std::shared_ptr<StoryData> data);
};

// Plays stories from `stories` with `reader` and the game's actions.
void UseFixtureStories(std::shared_ptr<FixtureStories> stories, std::shared_ptr<FixtureReader> reader);

}  // namespace sprout
