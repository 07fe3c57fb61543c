/*
 * Checks how assets are found by path, held and let go, mostly against a small package that each
 * test bakes from files it writes. The fixture's constructor writes the common content, a test may
 * add more, and Start then bakes it all and hands out the manager, so a file written after Start
 * would not be in the package. Tests of ownership keep weak pointers, which own nothing and so
 * show whether something else still holds the asset. The last two tests bake nothing of their own.
 */
#include "engine/assets/AssetSource.h"
#include "engine/assets/Packages.h"
#include "engine/fields/TypeRegistry.h"
#include "framework/pools/GamePoolAbstract.h"
#include "framework/settings/GameGlobalConfig.h"
#include "framework/settings/SingleScriptableObject.h"
#include "game/startup/assets/AssetManager.h"
#include "game/startup/assets/DefaultPackage.h"
#include "game/startup/assets/GameConstConfig.h"
#include "game/startup/assets/PackageHelpers.h"
#include "support/Accounts.h"
#include "support/Content.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Its default of 1 differs from the 7 that one test writes to JSON, so the value tells a loaded
// configuration from one made without a file.
struct WateringConfig : SingleScriptableObject<WateringConfig> {
  int Litres = 1;
  FIELDS(WateringConfig, Litres)
};

class AssetManagerTest : public EngineTest {
 protected:
  AssetManagerTest() {
    // Registered before any test bakes, because a later JSON file names this type in its "$type".
    TypeRegistry::Get().Add<WateringConfig>();
    _content.Write("config/AlwaysRes/Motto.txt", "grow");
    _content.Write("config/UI/Rank/first.txt", "1");
    // Ranking shares its first letters with Rank, so a search for "UI/Rank" that matches by prefix
    // finds this file too.
    _content.Write("config/UI/Ranking/board.txt", "2");
    // Of the two layouts only this one has a NonePoolObject, so a search by component must find
    // one and a search by type two.
    _content.Write("layouts/UI/Rank/Pooled.xml", "<NonePoolObject/>");
    _content.Write("layouts/UI/Rank/Plain.xml", "<Node/>");
  }

  // Bake answers with the text of its problems, so an empty string means that it worked. The bake
  // must come before the package is put to use, and the package before Instance, which throws
  // without one.
  AssetManager& Start() {
    EXPECT_EQ(_content.Bake(), "");
    UseShippedPackage();
    return *AssetManager::Instance();
  }

  TestContent _content;
};

TEST_F(AssetManagerTest, IsNotMadeBeforeThereIsADefaultPackage) {
  // The early throw does no lasting harm: the same call succeeds inside Start once a package is
  // there. Asking for the version that early gives an empty string instead of throwing.
  EXPECT_THROW(AssetManager::Instance(), std::logic_error);
  EXPECT_EQ(AssetManager::GetCurVersion(), "");
  EXPECT_TRUE(Start().LoadAlwaysAsset<RawAsset>("Motto.txt"));
  EXPECT_NE(AssetManager::GetCurVersion(), "");
}

TEST_F(AssetManagerTest, ResidentAssetsAreFoundByAnyFormOfTheirPathAndNeverUnloaded) {
  AssetManager& assets = Start();
  // Unloading the resident folder first shows that it makes no difference to the lookups below.
  assets.UnLoadAssets("AlwaysRes");
  for (const char* path : {"Motto.txt", "/Motto.txt", "Assets/GameRes/AlwaysRes/Motto.txt"}) {
    EXPECT_TRUE(assets.LoadAlwaysAsset<RawAsset>(path)) << path;
  }
  // The last path names a file that is in the package, but outside AlwaysRes, so the resident
  // lookup does not serve it.
  for (const char* path : {"", " ", "Assets/GameRes/UI/Rank/first.txt"}) {
    EXPECT_FALSE(assets.LoadAlwaysAsset<RawAsset>(path)) << path;
  }
  // The path is right and the type is wrong: the answer is null, not an asset of another type.
  EXPECT_FALSE(assets.LoadAlwaysAsset<Layout>("Motto.txt"));
}

TEST_F(AssetManagerTest, KeepsWhatItLoadsUntilItsFolderIsUnloaded) {
  AssetManager& assets = Start();
  // The returned pointer dies with this statement, so from here on only the manager can keep the
  // asset alive.
  const std::weak_ptr<RawAsset> first = assets.LoadAsset<RawAsset>("UI/Rank/first.txt");
  // A request leaves ownership with its handle. The handle is a temporary that is gone after this
  // line, so the asset is free to go at the next UnloadUnused.
  const std::weak_ptr<Asset> requested = assets.LoadAssetRequest("UI/Ranking/board").Get();
  EXPECT_FALSE(assets.LoadAsset<Layout>("UI/Rank/first.txt"));
  AssetManager::GetPackage()->UnloadUnused();
  EXPECT_FALSE(first.expired());
  EXPECT_TRUE(requested.expired());

  // Unloading the folder releases the asset at once, with no second UnloadUnused.
  assets.UnLoadAssets("UI/Rank/");
  EXPECT_TRUE(first.expired());
}

TEST_F(AssetManagerTest, OnlyARequestForgivesALocalPathThatHasTheRootAlready) {
  AssetManager& assets = Start();
  EXPECT_TRUE(assets.LoadAssetRequest("Assets/GameRes/UI/Rank/first.txt").Get());
  // LoadAsset puts the root in front without looking for one, so the path in the error carries it
  // twice.
  ExpectError("Assets/GameRes/Assets/GameRes/");
  EXPECT_FALSE(assets.LoadAsset<RawAsset>("Assets/GameRes/UI/Rank/first.txt"));
}

TEST_F(AssetManagerTest, FoldersMatchByPrefixAndSkipOtherTypes) {
  AssetManager& assets = Start();
  // The root in front and the slash at the end make no difference to a folder's location.
  EXPECT_EQ(assets.GetResourceLocation("UI/Rank/"), assets.GetResourceLocation("Assets/GameRes/UI/Rank"));
  // The two are Rank/first.txt and Ranking/board.txt, since the closing slash does not limit the
  // match to the one folder. The layouts under the same prefix are skipped as another type.
  EXPECT_EQ(assets.LoadAssets<RawAsset>("UI/Rank/").value().size(), 2u);
  EXPECT_EQ(assets.LoadAssetRequests<Layout>("UI/Rank").value().size(), 2u);
  EXPECT_EQ(assets.LoadAssetsForComponent<NonePoolObject>("UI").value().size(), 1u);
  // A folder that matches nothing gives no value at all, not an empty list.
  EXPECT_FALSE(assets.LoadAssets<RawAsset>("Nowhere"));
}

TEST_F(AssetManagerTest, OverlappingLoadsLeaveOneHandle) {
  AssetManager& assets = Start();
  std::weak_ptr<RawAsset> loaded;
  {
    const auto first = assets.LoadAssetAsync<RawAsset>("UI/Rank/first.txt");
    // Started while the first load is still under way, so neither can find a finished asset to
    // reuse.
    const auto second = assets.LoadAssetAsync<RawAsset>("UI/Rank/first.txt");
    EXPECT_FALSE(first.IsDone());
    RunFrames(2);
    EXPECT_EQ(first.Result(), second.Result());
    // The tasks end with this block, and what they hold goes with them. A single unload must then
    // free the asset, which a second handle left behind would prevent.
    loaded = first.Result();
  }
  EXPECT_FALSE(loaded.expired());
  assets.UnLoadAssets("UI");
  EXPECT_TRUE(loaded.expired());
}

TEST_F(AssetManagerTest, ListsTheFilesOfAFolderWithoutSideFiles) {
  const TemporaryFolder folder;
  // The side file's ending is in capitals, so it is skipped whatever its case.
  for (const char* name : {"Assets/a/one.png", "Assets/a/one.png.META", "Assets/b/.keep", "Assets/two.txt"}) {
    folder.Write(name, "");
  }
  std::vector<std::string> paths;
  AssetManager::LoadLocations(folder.Path().string(), paths);
  // A folder that does not exist adds nothing and leaves the paths already gathered in place.
  AssetManager::LoadLocations((folder.Path() / "absent").string(), paths);
  EXPECT_THAT(paths, ElementsAre("Assets/a/one.png", "Assets/two.txt"));
}

TEST_F(AssetManagerTest, AnAtlasLoaderAnswersOnlyWhileItLives) {
  _content.Write("art/Leaves.svg", R"(<svg data-atlas="true"><symbol id="oak" viewBox="0 0 4 4"/></svg>)");
  Start();
  const Ref<Node> loader = BuildNodes("<SpriteAtlasLoader/>");
  int answers = 0;
  const auto ask = [&](const std::string& name) {
    // Only an atlas that is not null is counted. Of the three requests, Thorns does not exist and
    // the last comes after the loader has gone, which leaves 1.
    Packages::Get().AtlasRequested.Emit(name, [&](std::shared_ptr<SpriteAtlas> atlas) { answers += bool(atlas); });
  };
  ExpectWarning("Failed to load sprite atlas : Thorns ! ");
  ask("Thorns");
  ask("Assets/GameRes/Leaves");
  loader->DestroyNow();
  ask("Assets/GameRes/Leaves");
  EXPECT_EQ(answers, 1);
}

TEST_F(AssetManagerTest, TheMonitorLogsEachOperationOnce) {
  AssetManager& assets = Start();
  OperationMonitor::RegisterOperationCallback();
  // The second registration must not add a second line to the log for the same operation.
  OperationMonitor::RegisterOperationCallback();
  const AssetHandle handle = assets.LoadAssetRequestAsync("UI/Rank/first");
  EXPECT_EQ(CountLogged("Operation start : LoadAsset"), 1);
  EXPECT_EQ(CountLogged("Operation finish : LoadAsset"), 0);
  RunFrames(2);
  EXPECT_EQ(CountLogged("Operation finish : LoadAsset"), 1);
}

TEST_F(AssetManagerTest, ASingleConfigurationIsLoadedByTheNameOfItsClass) {
  _content.Write("config/Config/ScriptObject/WateringConfig.json", R"({"$type": "WateringConfig", "Litres": 7})");
  Start();
  EXPECT_EQ(WateringConfig::Instance()->Litres, 7);
}

TEST_F(AssetManagerTest, MissingConfigurationIsSilent) {
  Start();
  // Without its file this type still gives an instance with its defaults, and the same one each
  // time, while the two game configurations give null.
  EXPECT_EQ(WateringConfig::Instance()->Litres, 1);
  EXPECT_EQ(WateringConfig::Instance(), WateringConfig::Instance());
  EXPECT_FALSE(GameConstConfig::Instance());
  EXPECT_FALSE(GameGlobalConfig::Instance());
}

TEST_F(AssetManagerTest, TheConstantsAreRepairedWhenFirstTaken) {
  // Both bonus values are out of range, and 0 and 1.5 each come out as 1. GetKv holds its index
  // within the curve: -3 gives the first entry, 2, and 99 the last, 4. An empty award list still
  // yields amounts.
  _content.Write("config/AlwaysRes/Config/GameConstConfig.json", R"({"$type": "GameConstConfig", "kvCurve": [2, 3, 4],
      "plantV3SettlementEvolutionConfig": {"GlobalEvolutionBonusStepScore": 0, "GlobalEvolutionBonusPerStep": 1.5},
      "HeatEngineAwardRateTable": {"awardRateList": []}})");
  Start();
  const auto constants = GameConstConfig::Instance();
  EXPECT_EQ(constants->PlantV3SettlementEvolutionConfig().GlobalEvolutionBonusStepScore, 1);
  EXPECT_EQ(constants->PlantV3SettlementEvolutionConfig().GlobalEvolutionBonusPerStep, 1);
  EXPECT_EQ(constants->GetKv(-3), 2);
  EXPECT_EQ(constants->GetKv(1), 3);
  EXPECT_EQ(constants->GetKv(99), 4);
  EXPECT_EQ(constants->HeatEngineAwardRateConfig().GetUgAmount(0.5f), 2000);
  EXPECT_EQ(constants->HeatEngineAwardRateConfig().GetUrAmount(7), 35);
}

TEST_F(AssetManagerTest, SettingsThatCannotWorkDoNotBake) {
  _content.Write("config/AlwaysRes/Config/GameConstConfig.json", R"({"$type": "GameConstConfig", "kvCurve": []})");
  _content.Write("config/Resources/GameSettings.json", R"({"$type": "GameGlobalConfig", "EncryptMaps": [1, 2]})");
  // Calls Bake directly, since Start expects no problems. Both messages come in one answer, so the
  // first bad file does not hide the second.
  EXPECT_THAT(_content.Bake(), AllOf(HasSubstr("kvCurve"), HasSubstr("must be 13 bytes")));
}

using ShippedSettingsTest = EngineTest;

TEST_F(ShippedSettingsTest, NeedNoNetwork) {
  UseShippedPackage();
  EXPECT_TRUE(GameConstConfig::Instance());
  const auto settings = GameGlobalConfig::Instance();
  EXPECT_FALSE(settings->IsCheckNetAsset);
  EXPECT_FALSE(settings->HasNimboConfig());

  // The settings were taken before the override and still see it. A blank address counts as none,
  // even with a key beside it.
  Packages::Get().OverrideResource("GameSettings", R"({"NimboBaseUrl": " ", "NimboGameKey": "k"})", "local.json");
  EXPECT_FALSE(settings->HasNimboConfig());
  Packages::Get().OverrideResource("GameSettings", R"({"NimboBaseUrl": "http://127.0.0.1"})", "local.json");
  EXPECT_TRUE(settings->HasNimboConfig());
}

TEST_F(ShippedSettingsTest, TheHighestProtocolLevelCountsOnlyTheThreeColours) {
  auto& levels = LoadAccount()->AccountGameData->MvpStrategyLevels;
  EXPECT_EQ(GameConstConfig::GetMaxStrategyLevel(), 0);
  // GOLD has the highest level, 9, but is not one of the three colours, so the answer is RED's 5.
  levels = {{"GREEN", 2}, {"RED", 5}, {"BLUE", 3}, {"GOLD", 9}};
  EXPECT_EQ(GameConstConfig::GetMaxStrategyLevel(), 5);
}

}  // namespace
}  // namespace sprout
