#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "cultivation/engine/feedback/PlantV3ProtocolFeedbackData.h"
#include "cultivation/engine/records/PlantV3RunData.h"

namespace sprout {

enum class PlantV3FeedbackShakeLevel { None, Tiny, Small, Medium, Large };
ENUM_NAMES(PlantV3FeedbackShakeLevel, None, Tiny, Small, Medium, Large)

// The multipliers as the run screen shows them, taken before and after one protocol action.
struct PlantV3ProtocolFeedbackSnapshot {
  float ProtocolMultiplier = 1;
  float TraitMultiplier = 1;
  float TotalMultiplier = 1;
  int ScorePreview = 0;
  // Of the last result; 1 without one.
  float SidePreviewMultiplier = 1;
  float EqualPreviewMultiplier = 1;
};

// One tag saying how the run's total multiplier changed. The all-zero one shows nothing.
struct PlantV3ProtocolMultiplierHudData {
  PlantV3MultiplierChangeKind Kind = PlantV3MultiplierChangeKind::None;
  float BeforeValue = 0;
  float AfterValue = 0;
  // 0 in a retained record.
  float DeltaValue = 0;
  int BeforeScorePreview = 0;
  int AfterScorePreview = 0;
  // Where the change came from.
  std::string MainText;
  // The multiplier, as coloured rich text.
  std::string SubText;
  PlantV3ProtocolFeedbackTone Tone = PlantV3ProtocolFeedbackTone::Good;
  PlantV3FeedbackShakeLevel ShakeLevel = PlantV3FeedbackShakeLevel::None;

  bool HasText() const { return !IsBlank(MainText); }
  bool HasMultiplierChange() const;
  int ScoreDelta() const { return AfterScorePreview - BeforeScorePreview; }
};

// Decides, for each protocol and action, whether the change of the total multiplier is worth a tag, and with which
// words. Pure functions; nothing is logged.
namespace PlantV3ProtocolMultiplierFeedbackResolver {

// Every "changed" compares an absolute difference with this, strictly.
inline constexpr float ChangeEpsilon = 0.0001f;

// True when `data` has a main text; otherwise `data` is the all-zero record.
bool TryResolve(PlantV3ProtocolFeedbackAction action, const PlantV3ProtocolFeedbackSnapshot& before,
                const PlantV3ProtocolFeedbackSnapshot& after, const std::shared_ptr<const ProtocolResult>& result,
                PlantV3ProtocolMultiplierHudData& data);

// The all-zero record when the values do not differ.
PlantV3ProtocolMultiplierHudData BuildData(PlantV3MultiplierChangeKind kind, float beforeValue, float afterValue,
                                           int beforeScorePreview, int afterScorePreview, std::string_view reasonText);
// Always has a main text: "保留倍率".
PlantV3ProtocolMultiplierHudData BuildRetainedData(float beforeValue, float afterValue, int beforeScorePreview,
                                                   int afterScorePreview);

PlantV3ProtocolFeedbackTone ResolveTone(PlantV3MultiplierChangeKind kind, float delta);
PlantV3FeedbackShakeLevel ResolveShakeLevel(PlantV3MultiplierChangeKind kind, float absDelta);
std::string BuildMainText(PlantV3MultiplierChangeKind kind, float delta, std::string_view reasonText);
std::string BuildSubText(PlantV3MultiplierChangeKind kind, float afterValue, float delta);
// At most two decimals, without trailing zeros.
std::string FormatValue(float value);

}  // namespace PlantV3ProtocolMultiplierFeedbackResolver

}  // namespace sprout
