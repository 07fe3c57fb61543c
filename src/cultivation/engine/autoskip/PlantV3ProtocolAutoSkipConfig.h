#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "cultivation/engine/records/PlantV3Enums.h"
#include "engine/assets/Asset.h"

namespace sprout {

// What a pass gives at one level of a protocol: a total multiplier between two shares of the best.
struct ProtocolAutoSkipLevelConfig {
  int Level() const { return std::max(level, 0); }
  float TheoryMaxMultiplier() const { return std::max(theoryMaxMultiplier, 0.0f); }
  float RatioMin() const { return std::min(ratioMin, ratioMax); }
  float RatioMax() const { return std::max(ratioMin, ratioMax); }
  const std::string& Note() const { return note; }

  int level = 0;
  float theoryMaxMultiplier = 1;
  float ratioMin = 0.5f;
  float ratioMax = 0.6f;
  std::string note;

  FIELDS(ProtocolAutoSkipLevelConfig, level, theoryMaxMultiplier, ratioMin, ratioMax, note)
};

// The settings of the pass, with which a player skips a protocol's card game.
class PlantV3ProtocolAutoSkipConfig : public Asset {
 public:
  bool EnableAutoSkip() const { return enableAutoSkip; }
  float AdGrantSeconds() const { return std::max(adGrantSeconds, 0.0f); }
  // Whether a grant adds to the time that is left.
  bool StackAdDuration() const { return stackAdDuration; }
  // 0 sets no limit.
  float MaxDurationSeconds() const { return std::max(maxDurationSeconds, 0.0f); }
  bool AutoSkipAfterAd() const { return autoSkipAfterAd; }

  std::span<const ProtocolAutoSkipLevelConfig> GetLevelConfigs(ProtocolType protocolType) const;
  // Null unless a row has exactly that level.
  const ProtocolAutoSkipLevelConfig* TryGetLevelConfig(ProtocolType protocolType, int level) const;

  bool enableAutoSkip = true;
  float adGrantSeconds = 60;
  bool stackAdDuration = false;
  float maxDurationSeconds = 0;
  bool autoSkipAfterAd = true;
  std::vector<ProtocolAutoSkipLevelConfig> naturalLevels;
  std::vector<ProtocolAutoSkipLevelConfig> precisionLevels;
  std::vector<ProtocolAutoSkipLevelConfig> extremeLevels;

  FIELDS(PlantV3ProtocolAutoSkipConfig, enableAutoSkip, adGrantSeconds, stackAdDuration, maxDurationSeconds,
         autoSkipAfterAd, naturalLevels, precisionLevels, extremeLevels)
};

}  // namespace sprout
