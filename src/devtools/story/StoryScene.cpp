/*
 * Starts the story system on lines kept in the scene and wires three buttons to it and to the
 * cutscene panels. Start hands StoryManager a provider that answers its lookups from those lines
 * and from the scene's character table, so this has to happen before the Dialogue button can play
 * anything. The other two buttons open their panels through UIManager with the same clip name.
 */
#include "devtools/story/StoryScene.h"

#include "engine/ui/controls/Button.h"
#include "story/dialogue/StoryActionManager.h"
#include "story/dialogue/StoryCMDKeywordExtension.h"
#include "story/dialogue/StoryKeywordController.h"
#include "story/dialogue/StoryManager.h"
#include "story/dialogue/StorySystemAdapter.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

namespace sprout {
namespace {

// Lines held by the scene in place of the story table.
class SceneStoryProvider : public IStoryDataProvider {
 public:
  // The lines are borrowed, not copied: the vector belongs to the scene and must stay alive and
  // unmoved while the provider or an adapter made from its rows is in use.
  SceneStoryProvider(const std::vector<RofStoryRow>* lines, std::shared_ptr<CharacterTable> characters)
      : _lines(lines), _characters(std::move(characters)) {}

  // Searches in order, so the first of two rows with the same ID wins; an unknown ID gives null.
  std::shared_ptr<IStoryRow> GetStoryById(int storyId) override {
    for (const RofStoryRow& row : *_lines) {
      if (row.ID == storyId) return std::make_shared<StoryRowAdapter>(&row);
    }
    return nullptr;
  }
  std::shared_ptr<ICharacterInfo> GetCharacterById(int characterId) override {
    if (const CharacterConfigItem* item = _characters->GetCharacterConfig(characterId))
      return std::make_shared<CharacterInfoAdapter>(*item);
    return std::make_shared<CharacterNoneInfoAdapter>();
  }
  std::shared_ptr<IStoryRow> GetStoryByStoryTable(const std::string& storyTable) override {
    for (const RofStoryRow& row : *_lines) {
      if (row.StoryTable == storyTable) return std::make_shared<StoryRowAdapter>(&row);
    }
    return nullptr;
  }

 private:
  const std::vector<RofStoryRow>* _lines;
  std::shared_ptr<CharacterTable> _characters;
};

}  // namespace

void StoryScene::Start() {
  auto keywords = std::make_shared<StoryKeywordController>();
  StoryCMDKeywordExtension::RegisterKeywords(keywords.get());
  StoryManager::Instance()->Init(std::make_shared<SceneStoryProvider>(&_lines, _characters),
                                 std::make_shared<ProjectStoryUIManager>(), std::make_shared<StoryActionManager>(),
                                 std::move(keywords));
  OnTap("Dialogue", {this, [this] {
                       for (const RofStoryRow& row : _lines) {
                         // Untagged rows are passed over, and the return after the first tagged
                         // one keeps later stories from starting as well. With no tagged row the
                         // tap does nothing.
                         if (row.StoryTable.empty()) continue;
                         StoryManager::Instance()->PlayStory(row.StoryTable);
                         return;
                       }
                     }});
  OnTap("Cutscene",
        [] { UIManager::Instance()->OpenView(UIPanel::CGPlayerPanel, SW_ViewData(std::string("StartCG"))); });
  OnTap("Book", [] { UIManager::Instance()->OpenView(UIPanel::CGLoadingPanel, SW_ViewData(std::string("StartCG"))); });
}

// The name must belong to a descendant that carries a Button, since the result is used directly.
void StoryScene::OnTap(std::string_view buttonName, Callback<> action) {
  GetNode().FindDescendant(buttonName)->GetComponent<Button>()->Clicked.Add(std::move(action));
}

}  // namespace sprout
