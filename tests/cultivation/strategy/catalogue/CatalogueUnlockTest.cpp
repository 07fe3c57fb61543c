/*
 * Follows a look from its definition to a recorded catalogue entry, and on to the list and detail
 * views. IllustratedDefinitionService derives the possible entries from crop, protocol and atlas
 * index, IllustratedUnlockService decides whether a plant earns an entry or a hybrid mark and
 * saves it through IllustratedSaveGateway, and IllustratedQueryService joins definitions with
 * saved data. An id such as 0_GREEN_1 ties these steps together. The failure tests read the
 * catalogue before breaking the disk, so that the operations hit belong to the write, and they
 * check the result after a reload or restart.
 */
#include <gtest/gtest.h>

#include "cultivation/strategy/catalogue/IllustratedDefinitionService.h"
#include "cultivation/strategy/catalogue/IllustratedMessagePackStorage.h"
#include "cultivation/strategy/catalogue/IllustratedQueryService.h"
#include "cultivation/strategy/catalogue/IllustratedSaveGateway.h"
#include "cultivation/strategy/catalogue/IllustratedUnlockService.h"
#include "engine/core/Singletons.h"
#include "engine/core/Strings.h"
#include "engine/host/Application.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "framework/tables/RofManagerConfig.h"
#include "framework/tables/RofRows.h"
#include "plants/appearance/factory/PlantDataFactory.h"
#include "plants/model/UserCultivateData.h"
#include "plants/model/crops/PlantsDataManager.h"
#include "support/Accounts.h"
#include "support/DiskFailure.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

// Over the game's own crops.
class CatalogueUnlockTest : public EngineTest {
 protected:
  CatalogueUnlockTest() { LoadAccount(); }

  // Returns the shared configuration itself, not a copy, so a test can change a crop's atlases in
  // place. Definitions already built from it stay cached until ResetCache.
  static PlantConfig& Crop(int cropId) { return *PlantsDataManager::Instance()->GetPlantData(cropId); }

  // A grown plant at maturity that evolved as a whole into green atlas 1.
  static UserCultivateData Evolved(int cropId = 0, std::string protocol = "GREEN", int atlas = 1) {
    // Starts from a plant that passes every unlock check; tests then spoil single properties.
    // Stage index 3 is the fourth stage, counted from 0. The probability of 1 and the locked atlas
    // index fix which look results, so the expected id follows from the arguments: the defaults
    // give 0_GREEN_1.
    UserCultivateData plant;
    plant.CropId = cropId;
    plant.CurrentStageIndex = 3;
    plant.PhaseContext = std::make_shared<PhaseExecutionContext>(PlantBaseData());
    plant.PhaseContext->CurrentStrategyName = std::move(protocol);
    plant.PhaseContext->GlobalEvolutionProbability = 1;
    plant.PhaseContext->HasLockedEvolutionAtlasIndex = true;
    plant.PhaseContext->EvolutionAtlasIndex = atlas;
    PlantDataFactory::ApplyAtGrade(plant, EQualityLevel::S, 0.5f);
    // Taste and Scale are set last, after the factory has run, to values that tests look for in
    // the recorded entry.
    plant.PhaseContext->PlantData.Taste = 57.9f;
    plant.Scale = 1.5f;
    return plant;
  }

  // Asks the service anew on each call, so it shows the effect of a cache reset.
  static std::vector<std::string> DefinitionIds() {
    std::vector<std::string> ids;
    for (const auto& definition : IllustratedDefinitionService::GetAllDefinitions())
      ids.push_back(definition->EntryId);
    return ids;
  }

  // The file does not keep whose pictures a part has.
  static std::vector<PlantNodeData> WithoutSources(std::vector<PlantNodeData> nodes) {
    for (PlantNodeData& node : nodes) {
      node.HasSourceCropId = false;
      node.SourceCropId = 0;
    }
    return nodes;
  }

  // Looks in the catalogue the gateway holds in memory. To prove that an entry reached the disk,
  // reload or restart first. The result is null when the id is not recorded.
  static std::shared_ptr<IllustratedEntrySaveData> Recorded(const std::string& id) {
    return IllustratedQueryService::TryGetUnlockedEntry(IllustratedSaveGateway::Data().get(), id);
  }
};

TEST_F(CatalogueUnlockTest, EveryCropProtocolAndAtlasIsAnEntryInOrder) {
  const std::vector<std::string> ids = DefinitionIds();
  ASSERT_GE(ids.size(), 8u);
  // Crop is the outermost order, then GREEN, BLUE, RED, then the atlas index. Crop 0 has two
  // atlases per protocol, so it fills the first six places and crop 1 begins at the seventh.
  EXPECT_EQ(std::vector(ids.begin(), ids.begin() + 8),
            (std::vector<std::string>{"0_GREEN_0", "0_GREEN_1", "0_BLUE_0", "0_BLUE_1", "0_RED_0", "0_RED_1",
                                      "1_GREEN_0", "1_GREEN_1"}));
  const auto definition = IllustratedDefinitionService::GetDefinition("0_BLUE_0");
  ASSERT_TRUE(definition);
  EXPECT_EQ(definition->CropName, "番茄");
  EXPECT_EQ(definition->DefaultTitle, Crop(0).blueEvolutionDisplays[0].Title);
  EXPECT_EQ(definition->DefaultDescription, Crop(0).blueEvolutionDisplays[0].Description);
  // A protocol that exists with an atlas index that does not, and an empty id, both give null and
  // not a neighbouring entry.
  EXPECT_FALSE(IllustratedDefinitionService::GetDefinition("0_BLUE_7"));
  EXPECT_FALSE(IllustratedDefinitionService::GetDefinition(""));

  // An absent atlas keeps the indexes of those after it.
  Crop(1).greenProtocolAtlases.insert(Crop(1).greenProtocolAtlases.begin() + 1, nullptr);
  IllustratedDefinitionService::ResetCache();
  EXPECT_EQ(DefinitionIds()[6], "1_GREEN_0");
  EXPECT_EQ(DefinitionIds()[7], "1_GREEN_2");
}

// Only the fourth stage is maturity, and a fruit's sprite index has three bits for its atlas.
TEST_F(CatalogueUnlockTest, EveryShippedCropCanBeRecordedWithATitleAndAStory) {
  for (const RofCropsRow& row : RofManagerConfig::Instance()->RofCropsTable()->Rows()) {
    SCOPED_TRACE(row.Name);
    // The count is the index of the last stage, not the number of stages: 3 stands for indexes 0
    // to 3, and Evolved uses 3 as maturity.
    EXPECT_EQ(row.StageCount, 3);
    const PlantConfig& config = Crop(row.ID);
    for (const std::string_view protocol : ProtocolNames) {
      const PlantConfig::Atlases& atlases = *config.GetEvolutionAtlases(protocol);
      // Three bits hold the values 0 to 7, so eight atlases are the most that a protocol can have
      // before an index no longer fits.
      EXPECT_LE(atlases.size(), size_t(PackedSpriteIndex::FRUIT_ATLAS_MASK + 1)) << protocol;
      for (size_t i = 0; i < atlases.size(); ++i) {
        const auto* display = config.GetEvolutionDisplayConfig(protocol, atlases[i]);
        ASSERT_TRUE(display) << protocol << i;
        EXPECT_FALSE(display->Title.empty() || display->Description.empty()) << protocol << i;
        EXPECT_TRUE(
            IllustratedDefinitionService::GetDefinition(IllustratedIdUtility::BuildEntryId(row.ID, protocol, int(i))));
      }
    }
  }
}

TEST_F(CatalogueUnlockTest, AGlobalEvolutionIsRecordedOnceWithItsOwnCopyOfThePlant) {
  // The protocol is given in lower case on purpose; the id and the stored name must still come out
  // as GREEN.
  UserCultivateData plant = Evolved(0, "green");
  const int64_t before = Clock::ToUtc(Clock::Now()).UnixSeconds();
  ASSERT_TRUE(IllustratedUnlockService::TryUnlockByCultivateResult(&plant));

  const auto entry = Recorded("0_GREEN_1");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->ProtocolName, "GREEN");
  EXPECT_EQ(entry->PlantScale, 1.5f);
  EXPECT_EQ(entry->StatsSnapshot->Taste, 57.9f);
  EXPECT_EQ(entry->QualityAtUnlock, IllustratedQualityExtensions::ToPlantQuality(plant.GetQualityLevel()));
  // The entry's time is in UTC seconds. Two seconds of tolerance cover the time that passes
  // between reading the clock and recording.
  EXPECT_NEAR(double(entry->FirstUnlockTimestamp), double(before), 2);
  EXPECT_EQ(entry->SnapshotSkin->Nodes(), plant.PlantSkinData->Nodes());
  // Compares the pointers, not the nodes: equal content in the same object would let later changes
  // to the plant reach the entry.
  EXPECT_NE(entry->SnapshotSkin, plant.PlantSkinData);

  // The run goes on changing its plant; the entry keeps the one it recorded, in memory and on disk.
  const std::vector<PlantNodeData> recorded = plant.PlantSkinData->Nodes();
  PlantNodeData changed = recorded.front();
  changed.SpriteIndex = 999;
  plant.PlantSkinData->Upsert(changed);
  EXPECT_EQ(entry->SnapshotSkin->Nodes(), recorded);

  // A second one of the same look changes nothing.
  RunSeconds(120);
  UserCultivateData again = Evolved();
  EXPECT_FALSE(IllustratedUnlockService::TryUnlockByCultivateResult(&again));
  IllustratedSaveGateway::Reload();
  const auto reloaded = Recorded("0_GREEN_1");
  ASSERT_TRUE(reloaded);
  EXPECT_EQ(reloaded->FirstUnlockTimestamp, entry->FirstUnlockTimestamp);
  // In memory the entry matched the plant's nodes in full; after the reload the source crops are
  // gone, so they are removed from the expected nodes too.
  EXPECT_EQ(reloaded->SnapshotSkin->Nodes(), WithoutSources(recorded));
}

TEST_F(CatalogueUnlockTest, OnlyAWholeEvolutionAtMaturityWithAKnownLookIsRecorded) {
  // Each case spoils one property of an otherwise valid plant, so a refusal can be traced to that
  // property. Atlas 5 gives 0_GREEN_5, which is well formed but has no definition.
  const std::pair<std::function<void(UserCultivateData&)>, std::string_view> cases[] = {
      {[](UserCultivateData& plant) { plant.PhaseContext->IsGlobalEvolution = false; }, "no global evolution"},
      {[](UserCultivateData& plant) { plant.CurrentStageIndex = 2; }, "before maturity"},
      {[](UserCultivateData& plant) { plant.PhaseContext->CurrentStrategyName = "PURPLE"; }, "an unknown protocol"},
      {[](UserCultivateData& plant) { plant.PhaseContext->CurrentStrategyName = ""; }, "no protocol"},
      {[](UserCultivateData& plant) { plant.PhaseContext->EvolutionAtlasIndex = -1; }, "a negative atlas"},
      {[](UserCultivateData& plant) { plant.PhaseContext->EvolutionAtlasIndex = 5; }, "an atlas with no entry"},
      {[](UserCultivateData& plant) { plant.PlantSkinData->Clear(); }, "a skin with no nodes"},
      {[](UserCultivateData& plant) { plant.PhaseContext = nullptr; }, "no phase context"},
      {[](UserCultivateData& plant) { plant.IsHybridPlant = true; }, "a hybrid"},
  };
  for (const auto& [spoil, what] : cases) {
    UserCultivateData plant = Evolved();
    spoil(plant);
    EXPECT_FALSE(IllustratedUnlockService::TryUnlockByCultivateResult(&plant)) << what;
  }
  EXPECT_FALSE(IllustratedUnlockService::TryUnlockByCultivateResult(nullptr));
  EXPECT_EQ(IllustratedSaveGateway::Data()->EntryMap.Count(), 0);
  // A refused unlock must not even create a file, so an empty catalogue in memory would not be
  // enough.
  EXPECT_FALSE(IllustratedMessagePackStorage::HasSave(Account::Instance()->LocalId()));
}

TEST_F(CatalogueUnlockTest, AHybridOnlyLeavesAMarkOnceAndNeverOnARecordedLook) {
  UserCultivateData hybrid = Evolved(1, "RED", 0);
  hybrid.IsHybridPlant = true;
  // Asking does not leave the mark: the call after it still succeeds, and only the second attempt
  // to mark is refused.
  EXPECT_TRUE(IllustratedUnlockService::IsFirstGlobalEvolutionAppearance(&hybrid));
  EXPECT_TRUE(IllustratedUnlockService::TryMarkHybridGlobalEvolutionAppearanceShown(&hybrid));
  EXPECT_FALSE(IllustratedUnlockService::TryMarkHybridGlobalEvolutionAppearanceShown(&hybrid));
  EXPECT_FALSE(IllustratedUnlockService::TryUnlockByCultivateResult(&hybrid));
  // There is no explicit save before this, so finding the mark after a reload shows that marking
  // writes the file itself. The mark lives in its own map and does not count as an entry.
  IllustratedSaveGateway::Reload();
  EXPECT_EQ(IllustratedSaveGateway::Data()->HybridAppearanceShownEntryMap.GetValue("1_RED_0"), 1);
  EXPECT_EQ(IllustratedSaveGateway::Data()->EntryMap.Count(), 0);

  UserCultivateData plant = Evolved(0, "BLUE", 0);
  ASSERT_TRUE(IllustratedUnlockService::TryUnlockByCultivateResult(&plant));
  // The same look as the entry just recorded, but as a hybrid. The entry alone is enough to refuse
  // it, as 0_BLUE_0 has no mark.
  UserCultivateData late = Evolved(0, "BLUE", 0);
  late.IsHybridPlant = true;
  EXPECT_FALSE(IllustratedUnlockService::IsFirstGlobalEvolutionAppearance(&late));
  EXPECT_FALSE(IllustratedUnlockService::TryMarkHybridGlobalEvolutionAppearanceShown(&late));
  // This look has neither entry nor mark, so the refusal can only come from the plant not being a
  // hybrid.
  UserCultivateData notHybrid = Evolved(1, "GREEN", 0);
  EXPECT_FALSE(IllustratedUnlockService::TryMarkHybridGlobalEvolutionAppearanceShown(&notHybrid));
}

TEST_F(CatalogueUnlockTest, AFailedWriteIsLoggedAndTheEntryStaysForTheNextSave) {
  UserCultivateData plant = Evolved();
  // Everything but the catalogue's file is read beforehand.
  ASSERT_TRUE(IllustratedUnlockService::IsFirstGlobalEvolutionAppearance(&plant));
  ExpectError("Save failed");
  {
    DiskFailure failure(1, DiskFailure::Crash);
    // True means that the entry was recorded in memory, not that it reached the disk. The failed
    // write shows only in the log.
    EXPECT_TRUE(IllustratedUnlockService::TryUnlockByCultivateResult(&plant));
  }
  EXPECT_TRUE(Recorded("0_GREEN_1"));
  // The save writes the whole catalogue, so unlocking another look also carries the earlier entry
  // to disk. Both are then found after the reload.
  UserCultivateData other = Evolved(1, "RED", 0);
  ASSERT_TRUE(IllustratedUnlockService::TryUnlockByCultivateResult(&other));
  IllustratedSaveGateway::Reload();
  EXPECT_TRUE(Recorded("0_GREEN_1"));
  EXPECT_TRUE(Recorded("1_RED_0"));
}

// An entry recorded while the disk refuses the catalogue's folder is written by the next pause, once the disk works
// again, and is there after the game has ended and started again.
TEST_F(CatalogueUnlockTest, AnEntryRecordedWhileItsFileIsRefusedIsWrittenByTheNextPause) {
  LoadAccountAndStartClock();
  UserCultivateData plant = Evolved();
  // Reads what the unlock needs while the disk still works, so that the refusal hits the write.
  ASSERT_TRUE(IllustratedUnlockService::IsFirstGlobalEvolutionAppearance(&plant));
  ExpectError("Save failed");
  RefuseChangesTo(IllustratedMessagePackStorage::GetSaveDirectoryPath().string());
  EXPECT_TRUE(IllustratedUnlockService::TryUnlockByCultivateResult(&plant));
  // Lifts the refusal before the pause. Nothing else is recorded in between, so the pause itself
  // has to know that a write is still owed.
  Singletons::Get<DiskGate>().Allows = nullptr;
  Application::Get().SetPaused(true);
  {
    // Ended in the background: the quit writes nothing.
    ExpectError("写入存档失败");
    ExpectWarning("分析记录写入失败");
    // Fails the first operation in the data folder during the restart. If the quit could write, it
    // might save the entry and hide a pause that had not.
    const DiskFailure killed(1, DiskFailure::Crash, DataFolder());
    Restart();
  }
  LoadAccount();
  EXPECT_TRUE(Recorded("0_GREEN_1"));
}

// Whichever disk operation of the catalogue's write fails, the entry that it recorded is written by the next pause and
// is there after the game has been ended in the background and started again. Each operation records an entry of its
// own.
TEST_F(CatalogueUnlockTest, AnEntryWhoseWriteFailedAtAnyOperationIsThereAfterAPauseAndARelaunch) {
  LoadAccountAndStartClock();
  const std::vector<std::string> ids = DefinitionIds();
  ExpectError("Save failed");
  ExpectError("写入存档失败");
  ExpectWarning("分析记录写入失败");
  // Moves the failure one operation further in each round until a write finishes without being
  // struck. That last round still goes through the pause, the restart and the check before the
  // loop ends.
  for (int operation = 1;; ++operation) {
    SCOPED_TRACE(operation);
    // The operation number also picks the entry, so a save with more operations than there are
    // definitions would run past the list.
    ASSERT_LT(size_t(operation), ids.size());
    // Takes the id apart into the arguments of Evolved: operation 1 uses 0_GREEN_1, which becomes
    // crop 0, GREEN and atlas 1. A new look each round is needed because a recorded one would be
    // refused.
    const std::vector<std::string> id = Split(ids[operation], '_');
    UserCultivateData plant = Evolved(std::stoi(id[0]), id[1], std::stoi(id[2]));
    // Read before the disk fails, so that the operations counted are the write's.
    IllustratedSaveGateway::Data();
    bool hasStruck = false;
    {
      // Once fails a single operation and lets those after it through, unlike Crash in the tests
      // above. It is limited to the catalogue's folder, so writes elsewhere do not use up the
      // count.
      const DiskFailure failure(operation, DiskFailure::Once, IllustratedMessagePackStorage::GetSaveDirectoryPath());
      EXPECT_TRUE(IllustratedUnlockService::TryUnlockByCultivateResult(&plant));
      hasStruck = failure.HasStruck();
    }
    Application::Get().SetPaused(true);
    {
      const DiskFailure killed(1, DiskFailure::Crash, DataFolder());
      Restart();
    }
    // With the clock, so that the game hears the next pause.
    LoadAccountAndStartClock();
    EXPECT_TRUE(Recorded(ids[operation])) << ids[operation];
    if (!hasStruck) break;
  }
}

TEST_F(CatalogueUnlockTest, TheListGroupsEveryEntryByCropAndProtocol) {
  UserCultivateData plant = Evolved(1, "BLUE", 0);
  ASSERT_TRUE(IllustratedUnlockService::TryUnlockByCultivateResult(&plant));
  const auto groups = IllustratedQueryService::BuildListGroups(IllustratedSaveGateway::Data().get());
  ASSERT_GE(groups.size(), 2u);
  EXPECT_EQ(groups[1].CropName, "玉米");
  // Three protocols with two atlases each make 6; locked entries are counted as well.
  EXPECT_EQ(groups[1].TotalCount, 6);
  EXPECT_EQ(groups[1].UnlockedCount, 1);
  ASSERT_EQ(groups[1].ProtocolGroups.size(), 3u);
  EXPECT_EQ(groups[1].ProtocolGroups[0].ProtocolName, "GREEN");
  EXPECT_EQ(groups[1].ProtocolGroups[0].TotalCount, 2);

  const IllustratedListItemVM& recorded = groups[1].ProtocolGroups[1].Entries.at(0);
  EXPECT_TRUE(recorded.IsUnlocked);
  // The order counts from 0 over all crops: crop 0 takes 0 to 5, the two green looks of crop 1
  // take 6 and 7, and 1_BLUE_0 is 8.
  EXPECT_EQ(recorded.DefinitionOrder, 8);
  EXPECT_EQ(recorded.PlantScale, 1.5f);
  // The same skin object, not a copy, so changing it through the list would change the catalogue's
  // entry.
  EXPECT_EQ(recorded.SnapshotSkin, Recorded("1_BLUE_0")->SnapshotSkin);

  // A look that has not been recorded still has a title to show, taken from its definition, but no
  // skin. Its scales are 1 and not 0, and its quality is Any.
  const IllustratedListItemVM& locked = groups[0].ProtocolGroups[0].Entries.at(1);
  EXPECT_FALSE(locked.IsUnlocked);
  EXPECT_EQ(locked.DisplayName, IllustratedDefinitionService::GetDefinition("0_GREEN_1")->DefaultTitle);
  EXPECT_FALSE(locked.DisplayName.empty());
  EXPECT_FALSE(locked.SnapshotSkin);
  EXPECT_EQ(locked.QualityAtUnlock, E_PlantQuality::Any);
  EXPECT_EQ(locked.FirstUnlockTimestamp, 0);
  EXPECT_EQ(locked.TrunkScale, 1);

  const auto detail = IllustratedQueryService::BuildDetail("1_BLUE_0", IllustratedSaveGateway::Data().get());
  ASSERT_TRUE(detail);
  EXPECT_TRUE(detail->IsUnlocked);
  EXPECT_EQ(detail->StatsSnapshot->Taste, 57.9f);
  EXPECT_FALSE(IllustratedQueryService::BuildDetail("9_BLUE_0", IllustratedSaveGateway::Data().get()));
  // Without save data a known id still gives a detail, shown as locked; null is kept for ids that
  // have no definition, such as 9_BLUE_0.
  EXPECT_FALSE(IllustratedQueryService::BuildDetail("0_RED_0", nullptr)->IsUnlocked);
}

}  // namespace
}  // namespace sprout
