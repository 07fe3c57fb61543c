#include "support/FixtureStories.h"

#include "engine/flow/Waits.h"
#include "story/dialogue/StoryActionManager.h"

namespace sprout {

struct FixtureStories::Row : IStoryRow {
  int Id = 0;
  int Next = -1;
  std::string Tag;
  FixtureLine Line;

  int ID() const override { return Id; }
  int NextID() const override { return Next; }
  int StoryType() const override { return 0; }
  int CharacterID() const override { return 2; }
  std::string Content() const override { return Line.Content; }
  float Time() const override { return 0; }
  std::string MenuStr() const override { return Line.MenuStr; }
  std::string MenuAction() const override { return Line.MenuAction; }
  std::string TextAction() const override { return {}; }
  std::string CloaseAction() const override { return Line.CloseAction; }
  std::string StoryTable() const override { return Tag; }
};

namespace {

struct FixtureCharacter : ICharacterInfo {
  std::string Name() const override { return "小芽"; }
  int Quality() const override { return 0; }
};

}  // namespace

void FixtureStories::Add(const std::string& tag, int first, std::vector<FixtureLine> lines) {
  _tags[tag] = first;
  for (size_t index = 0; index < lines.size(); ++index) {
    auto row = std::make_shared<Row>();
    row->Id = first + int(index);
    row->Next = index + 1 < lines.size() ? row->Id + 1 : -1;
    row->Tag = index == 0 ? tag : "";
    row->Line = std::move(lines[index]);
    _rows[row->Id] = row;
  }
}

std::shared_ptr<IStoryRow> FixtureStories::GetStoryById(int storyId) {
  const auto found = _rows.find(storyId);
  return found == _rows.end() ? nullptr : found->second;
}

std::shared_ptr<ICharacterInfo> FixtureStories::GetCharacterById(int) {
  return std::make_shared<FixtureCharacter>();
}

std::shared_ptr<IStoryRow> FixtureStories::GetStoryByStoryTable(const std::string& storyTable) {
  const auto found = _tags.find(storyTable);
  return found == _tags.end() ? nullptr : GetStoryById(found->second);
}

void FixtureReader::OpenStoryPanel(std::shared_ptr<StoryData> data) {
  ShownLines.push_back(data->Id);
  ReadAsync(std::move(data));
}

Task<> FixtureReader::ReadAsync(std::shared_ptr<StoryData> data) {
  co_await NextFrame();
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
