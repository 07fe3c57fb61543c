/*
 * Turns a start and a final multiplier into the chain of jumps that the pass bar plays. Build
 * clamps the inputs, the size of the change and the roll then decide how many jumps there are, and
 * growing weights share the change out among them. Each jump starts where the one before it ended
 * and is graded by its size.
 */
#include "cultivation/engine/autoskip/PlantV3ProtocolAutoSkipPresentation.h"

#include <algorithm>
#include <cmath>

#include "cultivation/engine/records/ProtocolResult.h"
#include "engine/core/Numbers.h"

namespace sprout::PlantV3ProtocolAutoSkipPresentationBuilder {
namespace {

constexpr float MostExtraSegments = 2;
constexpr float FirstWeight = 0.8f;
constexpr float WeightGrowth = 0.55f;
constexpr float MediumSmallFrom = 0.15f;
constexpr float MediumFrom = 0.35f;
constexpr float MediumLargeFrom = 0.8f;

int CountSegments(float change, float roll01) {
  // No real change still gives one segment, so the list is never empty. Otherwise a change of 3
  // makes 3 steps of 1.25, and a roll of 0.5 adds 1, giving 4. The saturating sum keeps a huge
  // step count from wrapping before the clamp.
  if (std::abs(change) <= ChangeEpsilon) return 1;
  const int steps = CeilToInt(std::abs(change) / SegmentValueStep);
  return std::clamp(SaturatingAdd(steps, RoundToInt(MostExtraSegments * roll01)), MinSegments, MaxSegments);
}

float WeightOf(int index, int count) {
  // With three segments the weights are 0.8, 1.075 and 1.35. The max avoids a division by zero
  // when there is only one.
  return FirstWeight + WeightGrowth * float(index) / float(std::max(count - 1, 1));
}

std::vector<PlantV3ProtocolPassSegment> BuildSegments(float start, float end, float roll01) {
  const float change = end - start;
  const int count = CountSegments(change, roll01);
  float totalWeight = 0;
  for (int index = 0; index < count; ++index) {
    totalWeight += WeightOf(index, count);
  }

  std::vector<PlantV3ProtocolPassSegment> segments;
  float before = start;
  for (int index = 0; index < count; ++index) {
    // The last segment takes the end itself, so rounding in the shares can't leave the bar short
    // of the final multiplier. A falling multiplier gives negative deltas, which is why the grade
    // uses the absolute size.
    const float after = index == count - 1 ? end : before + change * WeightOf(index, count) / totalWeight;
    segments.push_back({before, after, after - before, ResolveShakeGrade(std::abs(after - before))});
    before = after;
  }
  return segments;
}

}  // namespace

PlantV3ProtocolAutoSkipPresentation Build(float startTotalMultiplier, float finalTotalMultiplier,
                                          const ProtocolResult* protocolResult) {
  PlantV3ProtocolAutoSkipPresentation pass;
  pass.StartTotalMultiplier = std::max(0.0f, startTotalMultiplier);
  pass.FinalTotalMultiplier = std::max(0.0f, finalTotalMultiplier);
  if (protocolResult) {
    pass.ProtocolLevel = protocolResult->AutoSkipProtocolLevel;
    pass.Roll01 = std::clamp(protocolResult->AutoSkipRoll01, 0.0f, 1.0f);
    pass.RootRewardPoints = std::max(0, protocolResult->AutoSkipRootRewardPoints);
  }
  pass.Segments = BuildSegments(pass.StartTotalMultiplier, pass.FinalTotalMultiplier, pass.Roll01);
  return pass;
}

PlantV3ProtocolPassShakeGrade ResolveShakeGrade(float absDelta) {
  if (absDelta < MediumSmallFrom) return PlantV3ProtocolPassShakeGrade::Small;
  if (absDelta < MediumFrom) return PlantV3ProtocolPassShakeGrade::MediumSmall;
  return absDelta < MediumLargeFrom ? PlantV3ProtocolPassShakeGrade::Medium
                                    : PlantV3ProtocolPassShakeGrade::MediumLarge;
}

}  // namespace sprout::PlantV3ProtocolAutoSkipPresentationBuilder
