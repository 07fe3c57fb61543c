/*
 * Checks how speakers are looked up: first in the character table alone, then through the provider
 * built on it, then through the injector that wraps the provider StoryManager already has. The
 * last test builds StoryData by hand to see which title comes of a known line, a narration and a
 * missing speaker. The injector needs a manager that has been given a provider, so the order of
 * Init calls is part of what is tested.
 */
#include "story/dialogue/StoryManager.h"
#include "story/dialogue/StorySystemAdapter.h"
#include "support/EngineTest.h"
#include "support/StoryFixture.h"

namespace sprout {
namespace {

using testing::ElementsAre;

// The list is filled after construction, so the table can only index it, and warn of duplicates,
// on a later call.
std::shared_ptr<CharacterTable> Table(std::vector<CharacterConfigItem> items) {
  auto table = std::make_shared<CharacterTable>();
  table->_characterList = std::move(items);
  return table;
}

using StorySystemAdapterTest = EngineTest;

TEST_F(StorySystemAdapterTest, ALaterSpeakerWithTheSameIdWinsAndIsWarnedOf) {
  ExpectWarning("[CharacterTable] 发现重复的角色ID: 2，将覆盖之前的配置");
  const auto table = Table({{1, "苗教授"}, {2, "小芽"}, {2, "小芽二号"}, {3, "阿土"}});
  // The last of the two entries with id 2 wins, and the id is listed once.
  EXPECT_EQ(table->GetCharacterConfig(2)->Name, "小芽二号");
  EXPECT_THAT(table->GetAllCharacterIds(), ElementsAre(1, 2, 3));
  EXPECT_FALSE(table->GetCharacterConfig(7));
  ExpectWarning("[CharacterTable] 未找到角色ID: 7 对应的立绘");
  EXPECT_FALSE(table->GetCharacterSprite(7));
}

TEST_F(StorySystemAdapterTest, ASpeakerTheTableLacksHasTheEmptyNameAndNoFigure) {
  ProjectStoryDataProvider provider(Table({{1, "苗教授"}}));
  EXPECT_EQ(provider.GetCharacterById(1)->Name(), "苗教授");
  // An unknown id still yields an object, with a placeholder name and no icon, so a caller can
  // read the name without a null check.
  const auto missing = std::dynamic_pointer_cast<ICharacterIconInfo>(provider.GetCharacterById(7));
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->Name(), "空名字");
  EXPECT_FALSE(missing->Icon());
  EXPECT_FALSE(provider.GetStoryByStoryTable(" "));
}

TEST_F(StorySystemAdapterTest, TheInjectorWrapsWhateverProviderIsThereAndFallsBackToIt) {
  ExpectWarning("[StorySystemInjector] StoryManager 尚未初始化，无法注入扩展！");
  StorySystemInjector injector{Table({{1, "苗教授"}})};
  injector.Init();
  // With no provider to wrap, Init warns and leaves the manager as it was.
  EXPECT_FALSE(StoryManager::Instance()->DataProvider());

  InstallStoryFixture({StoryLine(1, -1, 3, "……")});
  const auto plain = StoryManager::Instance()->DataProvider();
  injector.Init();
  // The second Init must not wrap the wrapper: the lookup of speaker 1 below is logged once, not
  // twice.
  injector.Init();
  EXPECT_NE(StoryManager::Instance()->DataProvider(), plain);
  EXPECT_EQ(StoryManager::Instance()->DataProvider()->GetCharacterById(1)->Name(), "苗教授");
  EXPECT_EQ(CountLogged("[查表成功] ID: 1, 名字: 苗教授"), 1);
  ExpectWarning("[查表失败] 表里没有 ID: 5");
  EXPECT_EQ(StoryManager::Instance()->DataProvider()->GetCharacterById(5)->Name(), "空名字");
  // Stories are not the extension's own business, so this one comes from the provider underneath.
  EXPECT_EQ(StoryManager::Instance()->DataProvider()->GetStoryById(1)->Content(), "……");

  ExpectError("[查表失败] 配置表引用为空！(Inject失败)");
  // An injector without a table reports an error and leaves the earlier extension working.
  StorySystemInjector{}.Init();
  EXPECT_EQ(StoryManager::Instance()->DataProvider()->GetCharacterById(1)->Name(), "苗教授");
}

TEST_F(StorySystemAdapterTest, ALineOfAnUnknownSpeakerIsTitledWithTheEmptyName) {
  InstallStoryFixture({StoryLine(1, -1, 7, "谁在说话？"), StoryLine(2, -1, -1, "旁白")});
  const auto line = std::make_shared<StoryData>(StoryManager::Instance()->DataProvider()->GetStoryById(1),
                                                StoryManager::Instance()->DataProvider()->GetCharacterById(7), nullptr,
                                                CancellationToken(), nullptr);
  EXPECT_EQ(line->Title, "空名字");
  const auto narration = std::make_shared<StoryData>(StoryManager::Instance()->DataProvider()->GetStoryById(2), nullptr,
                                                     nullptr, CancellationToken(), nullptr);
  EXPECT_EQ(narration->Title, "");
  const auto nobody = std::make_shared<StoryData>(StoryManager::Instance()->DataProvider()->GetStoryById(1), nullptr,
                                                  nullptr, CancellationToken(), nullptr);
  EXPECT_EQ(nobody->Title, "未知");
}

}  // namespace
}  // namespace sprout
