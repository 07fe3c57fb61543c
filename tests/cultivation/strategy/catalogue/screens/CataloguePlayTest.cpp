#include <cstdlib>

#include <fmt/format.h>

#include "cultivation/strategy/catalogue/IllustratedDefinitionService.h"
#include "cultivation/strategy/catalogue/IllustratedUnlockService.h"
#include "game/startup/account/Account.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "plants/appearance/factory/PlantDataFactory.h"
#include "plants/model/UserCultivateData.h"
#include "support/BootTest.h"

namespace sprout {
namespace {

// The catalogue as a player at level 8 reaches it from the home, with a few plants recorded.
class CataloguePlayTest : public BootTest {
 protected:
  // Screenshots for a reviewer, when the environment names a folder.
  void Shot(std::string_view name) {
    if (const char* folder = std::getenv("SPROUT_CATALOGUE_SHOTS")) Do(fmt::format("shot {}/{}.png", folder, name));
  }

  // Records that entry as a run at maturity with its global evolution would.
  static void Record(const IllustratedEntryDefinition& definition, float taste) {
    UserCultivateData plant;
    plant.CropId = definition.CropId;
    plant.CurrentStageIndex = 3;
    plant.PhaseContext = std::make_shared<PhaseExecutionContext>(PlantBaseData());
    plant.PhaseContext->CurrentStrategyName = definition.ProtocolName;
    plant.PhaseContext->GlobalEvolutionProbability = 1;
    plant.PhaseContext->HasLockedEvolutionAtlasIndex = true;
    plant.PhaseContext->EvolutionAtlasIndex = definition.AtlasIndex;
    PlantDataFactory::ApplyAtGrade(plant, EQualityLevel::S, 1);
    plant.PhaseContext->PlantData = {188.6f, taste, 99.9f, 57.9f, 120};
    ASSERT_TRUE(IllustratedUnlockService::TryUnlockByCultivateResult(&plant)) << definition.EntryId;
  }

  // Taps that button and lets its screen settle.
  void TapAndSettle(std::string_view path) {
    Do(fmt::format("tap {}", path));
    Do("run 1");
  }

  // The middle of the visible text that reads so.
  std::optional<glm::ivec2> WhereText(std::string_view text) {
    const nlohmann::json sight = Do("look");
    for (const nlohmann::json& shown : sight["texts"]) {
      if (shown["text"] != text) continue;
      const std::array<int, 4> rect = shown["rect"];
      return glm::ivec2(rect[0] + rect[2] / 2, rect[1] + rect[3] / 2);
    }
    return std::nullopt;
  }

  // As a finger on that word would.
  void TapText(std::string_view text) {
    const std::optional<glm::ivec2> where = WhereText(text);
    ASSERT_TRUE(where) << "no text reads " << text;
    Do(fmt::format("tap {} {}", where->x, where->y));
    Do("run 1");
  }

  // Runs past whatever the home puts up first at a new level: stories, pop-ups and guides.
  void RunPastThePopUps() {
    for (int i = 0; i < 40 && !CanTap("Right/Catalogue"); ++i) {
      const nlohmann::json sight = Do("look");
      const auto& buttons = sight["buttons"];
      if (!buttons.empty()) Do(fmt::format("tap {}", buttons.back()["path"].get<std::string>()));
      Do("run 1");
    }
  }
};

TEST_F(CataloguePlayTest, APlayerAtLevelEightBrowsesTheCatalogueFromTheHome) {
  LaunchPastTheOpening({540, 960});
  // Copies, as the definitions are made again by the next launch.
  std::vector<IllustratedEntryDefinition> definitions;
  for (const auto& definition : IllustratedDefinitionService::GetAllDefinitions())
    definitions.push_back(*definition);
  ASSERT_GE(definitions.size(), 9u);
  for (const size_t index : {size_t(1), size_t(2), size_t(7)}) {
    Record(definitions[index], 140 + float(index));
    Do("run 1.5");
  }
  int64_t exp = 0;
  while (ResearchInstituteMgr::Instance()->TrueLevel() < 8) {
    Account::Instance()->AccountGameData->ResearchInstituteData->TotalExp = exp += 10;
  }
  Account::Instance()->Save();
  Do("quit");
  Launch({}, {540, 960});
  RunToHome();
  RunPastThePopUps();
  Shot("home");
  ASSERT_TRUE(CanTap("Right/Catalogue"));

  TapAndSettle("Right/Catalogue");
  Shot("list");
  ExpectSoundScreen();
  EXPECT_EQ(TextAt("Progress/Count"), fmt::format("3/{}", definitions.size()));
  // The latest recording heads the list.
  EXPECT_EQ(TextAt("Card1/Face/Ribbon/Name"), definitions[7].DefaultTitle);

  TapAndSettle("Content/Pager/Right");
  Shot("page-2");
  EXPECT_FALSE(CanTap("Grid/Card1")) << "the second page holds only locked cards";
  Shot("locked");

  TapText(definitions[0].CropName);
  Shot("filter");
  ExpectSoundScreen();
  EXPECT_EQ(TextAt("Progress/Count"), "2/6");

  TapAndSettle("Grid/Card1");
  Shot("detail");
  ExpectSoundScreen();
  EXPECT_TRUE(WhereText(definitions[2].DefaultTitle)) << "the page is headed by the entry's title";
  EXPECT_TRUE(WhereText(definitions[2].DefaultDescription));

  TapAndSettle("Share");
  Do("run 2");
  Shot("share");
  Do("tap Window/Close");
  Do("run 1");
  EXPECT_TRUE(CanTap("Grid/Card1"));
  Shot("back");
}

}  // namespace
}  // namespace sprout
