#pragma once

#include <cstdint>
#include <memory>

#include "cultivation/engine/host/PlantV3Host.h"
#include "engine/system/Random.h"

namespace sprout {

// A record of that crop with a fresh run of that seed, for PlantV3Host::Init.
std::shared_ptr<UserCultivateData> NewSeededRun(int seed, int cropId = 0);
// Has the account take and give the gold and research points that the host sends, as the home does in the game.
void BindPurse();

enum class PlayStyle {
  // As a thoughtful player would, who sees only the cards that are face up.
  Sensible,
  // Any action that is allowed.
  Random,
};

// Plays runs with no window, for tests and for tuning the balance. The account needs gold, BindPurse and the protocol.
//
//   host.Init(NewSeededRun(seed));
//   RunPlayer(ProtocolType::Natural, PlayStyle::Sensible).PlayToSubmit(host);
class RunPlayer {
 public:
  // The seed is that of the random style's choices.
  RunPlayer(ProtocolType protocolType, PlayStyle style, uint64_t seed = 0)
      : _protocolType(protocolType), _style(style), _choices(seed) {}

  // One action. False when the host has refused it, or the run was settled already.
  bool Step(PlantV3Host& host);
  // False when an action was refused on the way.
  bool PlayToSubmit(PlantV3Host& host);
  PlantV3Host::Result Enter(PlantV3Host& host) const;

  // With these settings the random style sometimes passes.
  std::shared_ptr<const PlantV3ProtocolAutoSkipConfig> Pass;

 private:
  PlantV3Host::Result ActSensibly(PlantV3Host& host) const;
  PlantV3Host::Result ActAtRandom(PlantV3Host& host);
  bool OneIn(int count) { return _choices.Range(0, count) == 0; }

  ProtocolType _protocolType;
  PlayStyle _style;
  RandomStream _choices;
};

}  // namespace sprout
