#pragma once

#include <vector>

namespace sprout {

struct ProtocolResult;

// Continuous is the pass bar's steady shaking, which no segment has.
enum class PlantV3ProtocolPassShakeGrade { Continuous, Small, MediumSmall, Medium, MediumLarge };

// One jump of the multiplier on the pass bar.
struct PlantV3ProtocolPassSegment {
  float BeforeMultiplier = 0;
  float AfterMultiplier = 0;
  float DeltaMultiplier = 0;
  PlantV3ProtocolPassShakeGrade ShakeGrade = PlantV3ProtocolPassShakeGrade::Continuous;
};

// What the pass bar shows of one pass.
struct PlantV3ProtocolAutoSkipPresentation {
  int ProtocolLevel = 0;
  float StartTotalMultiplier = 0;
  float FinalTotalMultiplier = 0;
  float Roll01 = 0;
  int RootRewardPoints = 0;
  std::vector<PlantV3ProtocolPassSegment> Segments;
};

// Cuts a pass into a few jumps, each larger than the last.
namespace PlantV3ProtocolAutoSkipPresentationBuilder {

inline constexpr float SegmentValueStep = 1.25f;
inline constexpr int MinSegments = 3;
inline constexpr int MaxSegments = 5;
inline constexpr float ChangeEpsilon = 0.0001f;

// `protocolResult` may be null.
PlantV3ProtocolAutoSkipPresentation Build(float startTotalMultiplier, float finalTotalMultiplier,
                                          const ProtocolResult* protocolResult);
PlantV3ProtocolPassShakeGrade ResolveShakeGrade(float absDelta);

}  // namespace PlantV3ProtocolAutoSkipPresentationBuilder

}  // namespace sprout
