/*
 * Connects the dialogue engine to the game's tables, assets and panels. InitializeStorySystem
 * builds the data provider, panel manager, action manager and keywords and hands them to
 * StoryManager, which then reads rows and speakers through the adapters here. StorySystemInjector
 * later wraps the provider in one that looks speakers up in its own table first. It needs the
 * initialization to have run before it.
 */
#include "story/dialogue/StorySystemAdapter.h"

#include "engine/core/Log.h"
#include "framework/tables/RofManagerConfig.h"
#include "game/startup/assets/AssetManager.h"
#include "story/dialogue/StoryActionManager.h"
#include "story/dialogue/StoryCMDKeywordExtension.h"
#include "story/dialogue/StoryKeywordController.h"
#include "story/dialogue/StoryManager.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

namespace sprout {

int StoryRowAdapter::ID() const {
  return _row->ID;
}
int StoryRowAdapter::NextID() const {
  return _row->NextID;
}
int StoryRowAdapter::StoryType() const {
  return _row->StoryType;
}
int StoryRowAdapter::CharacterID() const {
  return _row->CharacterID;
}
std::string StoryRowAdapter::Content() const {
  return _row->Content;
}
float StoryRowAdapter::Time() const {
  return _row->Time;
}
std::string StoryRowAdapter::MenuStr() const {
  return _row->MenuStr;
}
std::string StoryRowAdapter::MenuAction() const {
  return _row->MenuAction;
}
std::string StoryRowAdapter::TextAction() const {
  return _row->TextAction;
}
// Reads the row's CloseAction; only the interface spells the name differently.
std::string StoryRowAdapter::CloaseAction() const {
  return _row->CloseAction;
}
std::string StoryRowAdapter::StoryTable() const {
  return _row->StoryTable;
}

std::shared_ptr<IStoryRow> ProjectStoryDataProvider::GetStoryById(int storyId) {
  const RofTable<RofStoryRow>* table = RofManagerConfig::Instance()->RofStoryTable();
  const RofStoryRow* row = table ? table->GetDataByID(storyId) : nullptr;
  // A missing table and an unknown id both give null, which ends the chain in
  // StoryManager::CreateSession. The adapter keeps the row's address and copies nothing.
  return row ? std::make_shared<StoryRowAdapter>(row) : nullptr;
}

std::shared_ptr<ICharacterInfo> ProjectStoryDataProvider::GetCharacterById(int characterId) {
  if (_table) {
    if (const CharacterConfigItem* item = _table->GetCharacterConfig(characterId))
      return std::make_shared<CharacterInfoAdapter>(*item);
  }
  // Reached without a table as well as for an unknown id, so a failed lookup still gives the line
  // a speaker with a placeholder name.
  return std::make_shared<CharacterNoneInfoAdapter>();
}

std::shared_ptr<IStoryRow> ProjectStoryDataProvider::GetStoryByStoryTable(const std::string& storyTable) {
  // An empty tag would otherwise match the first row that has no tag.
  if (storyTable.find_first_not_of(" \t\r\n") == std::string::npos) return nullptr;
  const RofTable<RofStoryRow>* table = RofManagerConfig::Instance()->RofStoryTable();
  if (!table) return nullptr;
  // The loop variable must stay a reference, since the adapter keeps its address; a copy would be
  // gone after the iteration.
  for (const RofStoryRow& row : table->Rows()) {
    if (row.StoryTable == storyTable) return std::make_shared<StoryRowAdapter>(&row);
  }
  return nullptr;
}

void ProjectStoryUIManager::OpenStoryPanel(std::shared_ptr<StoryData> data) {
  // Called for each line, with no close in between, so an already open panel receives the next
  // line this way.
  UIManager::Instance()->OpenView(UIPanel::StoryPanel, SW_ViewData(std::move(data)));
}

void ProjectStoryUIManager::CloseStoryPanel() {
  UIManager::Instance()->CloseView(UIPanel::StoryPanel);
}

void StorySystemAdapter::InitializeStorySystem() {
  const auto table = AssetManager::Instance()->LoadAsset<CharacterTable>(CharacterTable::AssetPath);
  auto keywords = std::make_shared<StoryKeywordController>();
  // The keywords are registered before Init, where the pointer is moved away. The character table
  // is passed on unchecked, because the provider copes with a null one.
  StoryCMDKeywordExtension::RegisterKeywords(keywords.get());
  StoryManager::Instance()->Init(std::make_shared<ProjectStoryDataProvider>(table),
                                 std::make_shared<ProjectStoryUIManager>(),
                                 std::make_shared<StoryActionManager>("Game.Story.Actions"), std::move(keywords));
  Log::Info("[StorySystemAdapter] 初始化完成 (已集成角色配置)");
}

std::shared_ptr<ICharacterInfo> ExtendedDataProvider::GetCharacterById(int characterId) {
  if (!_table) {
    Log::Error("[查表失败] 配置表引用为空！(Inject失败)");
    // The wrapped provider still answers, so a missing table costs a log entry per lookup but not
    // the speaker.
    return _original->GetCharacterById(characterId);
  }
  if (const CharacterConfigItem* item = _table->GetCharacterConfig(characterId)) {
    Log::Info("[查表成功] ID: {0}, 名字: {1}", characterId, item->Name);
    return std::make_shared<CharacterInfoWithIcon>(*item);
  }
  Log::Warning("[查表失败] 表里没有 ID: {0}", characterId);
  return _original->GetCharacterById(characterId);
}

void StorySystemInjector::Init() {
  const Ref<StoryManager> manager = StoryManager::Instance();
  // Without a provider there is nothing to wrap, and a wrapper around null would fail at its first
  // lookup.
  if (!manager->DataProvider()) {
    Log::Warning("[StorySystemInjector] StoryManager 尚未初始化，无法注入扩展！");
    return;
  }
  Log::Info("[StorySystemInjector] 检测到旧的 DataProvider，开始注入立绘扩展...");
  // The panel is made anew for every story. Wrapping the same table again each time would stack one more wrapper,
  // and one more warning per unknown speaker, for every story played.
  const auto current = std::dynamic_pointer_cast<ExtendedDataProvider>(manager->DataProvider());
  // Tables are compared by pointer, and only the outermost provider is examined. A different table
  // goes around the existing wrapper: after A and then B, a speaker is sought in B, then A, then
  // the original provider. Lines already queued keep the characters they were created with.
  if (!current || current->Table() != _characterTable)
    manager->SetDataProvider(std::make_shared<ExtendedDataProvider>(manager->DataProvider(), _characterTable));
  Log::Info("[StorySystemInjector] 注入成功！现在剧情系统支持立绘了。");
}

}  // namespace sprout
