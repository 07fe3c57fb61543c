/*
 * Prepares an account with gold and open protocols, then starts runs on it. Begin stores a seeded
 * run in the saved account and gives Host that same data; BeginProtocol and FinishProtocol build
 * on Begin and step a player until the phase they want.
 */
#include "support/RunTest.h"

#include "cultivation/engine/progression/PlantV3ProtocolUnlockState.h"
#include "cultivation/engine/progression/ProtocolTitles.h"
#include "cultivation/engine/rules/PlantV3EnumUtility.h"
#include "plants/skills/SkillData.h"

namespace sprout {

RunTest::RunTest() {
  LoadAccount();
  BindPurse();
  SetGold(StartingGold);
  for (const ProtocolType protocolType : AllProtocols) {
    PlantV3ProtocolUnlockState::Unlock(protocolType, false);
  }
}

void RunTest::SetLevels(int protocolLevel, int skillLevel) {
  for (const ProtocolType protocolType : AllProtocols) {
    const std::string_view colour = PlantV3EnumUtility::ToLegacyColor(protocolType);
    Saved().MvpStrategyLevels[colour] = protocolLevel;
    for (const int triggerLevel : {0, 3, 6, 10}) {
      Saved().SkillTreeData->SetSkillLevel(colour, triggerLevel, skillLevel);
    }
  }
}

void RunTest::Begin(int seed, std::string_view chipId) {
  Saved().CultivateData = NewSeededRun(seed);
  Host.Init(Saved().CultivateData);
  Run().ForcedProtocolChipId = chipId;
}

void RunTest::BeginProtocol(ProtocolType protocolType, int seed, std::string_view chipId) {
  Begin(seed, chipId);
  RunPlayer player(protocolType, PlayStyle::Sensible);
  while (Run().CurrentPhase != PlantV3Phase::Protocol) {
    // A failed step returns at once, so the loop cannot spin on a run that no longer advances.
    ASSERT_TRUE(player.Step(Host));
  }
}

void RunTest::FinishProtocol(ProtocolType protocolType, int seed, std::string_view chipId) {
  BeginProtocol(protocolType, seed, chipId);
  RunPlayer player(protocolType, PlayStyle::Sensible);
  while (Run().CurrentPhase != PlantV3Phase::Settlement) {
    ASSERT_TRUE(player.Step(Host));
  }
}

void RunTest::Reopen() {
  // Flushing comes before Restart because the run is read back from the saved account; the new
  // host then starts from that alone.
  ASSERT_TRUE(Account::Instance()->FlushIfDirty());
  Host = PlantV3Host();
  Restart();
  LoadAccount();
  BindPurse();
  Host.Init(Saved().CultivateData);
}

}  // namespace sprout
