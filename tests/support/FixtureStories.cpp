/*
 * Turns short lists of lines into linked story rows and plays them with no panel on the screen.
 * The story manager opens a line on the reader, which runs its start action, then the action of
 * the chosen menu, and asks for the next line.
 */
#include "support/FixtureStories.h"

#include "engine/flow/Waits.h"
#include "story/dialogue/StoryActionManager.h"

namespace sprout {

void FixtureStories::Add(const std::string& tag, int first, std::vector<FixtureLine> lines) {
  for (size_t index = 0; index < lines.size(); ++index) {
    const int id = first + int(index);
    // Lines link to the following id and the last to -1: three lines from 100 go 100, 101, 102,
    // -1.
    const int next = index + 1 < lines.size() ? id + 1 : -1;
    RofStoryRow row = StoryLine(id, next, 2, lines[index].Content, 0, index == 0 ? tag : "");
    row.MenuStr = lines[index].MenuStr;
    row.MenuAction = lines[index].MenuAction;
    row.CloseAction = lines[index].CloseAction;
    Rows.push_back(std::move(row));
  }
}

void FixtureReader::OpenStoryPanel(std::shared_ptr<StoryData> data) {
  // Noted before the reading starts, so a held line is listed too.
  ShownLines.push_back(data->Id);
  ReadAsync(std::move(data));
}

Task<> FixtureReader::ReadAsync(std::shared_ptr<StoryData> data) {
  co_await NextFrame();
  // Looked at again each frame, so clearing Hold lets the line go on.
  while (Hold)
    co_await NextFrame();
  data->Initialize();
  co_await data->PlayStartAction();
  data->CheckMenus();
  if (data->Menus && !data->Menus->empty()) {
    const auto& [caption, menu] =
        *std::next(data->Menus->begin(), std::min<ptrdiff_t>(Choice, data->Menus->size() - 1));
    if (menu) {
      if (const auto action = data->ActionManager->CreateStoryAction(menu.get(), data->StoryContext)) {
        co_await action->Active(data->StoryContext);
      }
    }
  }
  co_await data->Next();
}

void UseFixtureStories(std::shared_ptr<FixtureStories> stories, std::shared_ptr<FixtureReader> reader) {
  StoryManager::Instance()->Init(std::move(stories), std::move(reader),
                                 std::make_shared<StoryActionManager>("Game.Story.Actions"), nullptr);
}

}  // namespace sprout
