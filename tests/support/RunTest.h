#pragma once

#include <cstdint>
#include <string_view>

#include "autoplay/RunPlayer.h"
#include "plants/model/UserCultivateData.h"
#include "support/Accounts.h"
#include "support/EngineTest.h"

namespace sprout {

// An account with gold and all three protocols, and a host for its runs.
class RunTest : public EngineTest {
 protected:
  static constexpr int StartingGold = 100'000'000;

  RunTest();

  static AccountGameData& Saved() { return *Account::Instance()->AccountGameData; }
  static int64_t Gold() { return Saved().GoldCurrency(); }
  static void SetGold(int64_t gold) { Saved().OverlyCurrency(gold - Gold(), false); }
  // Of all three protocols, and of each of their skills.
  static void SetLevels(int protocolLevel, int skillLevel);

  // Makes a new run the account's, and the host's. With no chip named, the roulette picks one.
  void Begin(int seed = 1, std::string_view chipId = {});
  // The same, played until the protocol has been entered.
  void BeginProtocol(ProtocolType protocolType, int seed = 1, std::string_view chipId = "chip_common_leaf_boost");
  // The same, played until the protocol is over.
  void FinishProtocol(ProtocolType protocolType, int seed = 1, std::string_view chipId = "chip_common_leaf_boost");
  // Saves, restarts the game, and opens the account's run with a new host.
  void Reopen();
  PlantV3RunData& Run() const { return *Host.RunData(); }

  PlantV3Host Host;
};

}  // namespace sprout
