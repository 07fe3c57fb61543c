#pragma once

#include "cultivation/engine/config/PlantV3ConfigData.h"

namespace sprout {

// Fits the balance numbers to the institute's level and the protocols' levels.
namespace PlantV3ProgressionResolver {

// The levels for which a run is played, and the numbers that follow from them.
struct Snapshot {
  // 0 for no protocol.
  int GetProtocolLevel(ProtocolType protocolType) const {
    if (protocolType == ProtocolType::Natural) return NaturalLevel;
    if (protocolType == ProtocolType::Precision) return PrecisionLevel;
    return protocolType == ProtocolType::Extreme ? ExtremeLevel : 0;
  }

  PlantV3ConfigData EffectiveConfig;
  int LabLevel = 1;
  int P1CardCountMin = 3;
  int P1CardCountMax = 5;
  int NaturalLevel = 0;
  int PrecisionLevel = 0;
  int ExtremeLevel = 0;
  float NaturalEntryCostFactor = 1;
  float PrecisionEntryCostFactor = 1;
  float ExtremeEntryCostFactor = 1;
};

}  // namespace PlantV3ProgressionResolver

}  // namespace sprout
