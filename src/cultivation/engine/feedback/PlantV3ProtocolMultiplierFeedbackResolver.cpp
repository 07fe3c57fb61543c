/*
 * Turns two multiplier snapshots and one protocol result into a single tag record with words, tone
 * and shake strength. TryResolve is the entry and branches on the protocol type. For Precision and
 * Extreme it first uses the change that the result itself reports, and only when that gives no
 * record does it infer the source from the action, the cards and the bonus tags. Natural goes
 * straight to its own resolver. An empty main text means there is nothing to show, so the builders
 * signal "no tag" by returning a blank record.
 */
#include "cultivation/engine/feedback/PlantV3ProtocolMultiplierFeedbackResolver.h"

#include <cmath>

#include "cultivation/cardkit/PlantV3LabelHelper.h"
#include "cultivation/engine/feedback/PlantV3ProtocolFeedbackResolver.h"
#include "engine/core/NumberText.h"
#include "engine/core/Numbers.h"

namespace sprout {

// Reads only the stored difference. BuildRetainedData stores 0 there, so a retained record answers
// false even when its before and after values differ.
bool PlantV3ProtocolMultiplierHudData::HasMultiplierChange() const {
  return std::abs(DeltaValue) > PlantV3ProtocolMultiplierFeedbackResolver::ChangeEpsilon;
}

namespace PlantV3ProtocolMultiplierFeedbackResolver {

namespace {

using Kind = PlantV3MultiplierChangeKind;
using Tone = PlantV3ProtocolFeedbackTone;
using Shake = PlantV3FeedbackShakeLevel;
using Action = PlantV3ProtocolFeedbackAction;
using Snapshot = PlantV3ProtocolFeedbackSnapshot;
using HudData = PlantV3ProtocolMultiplierHudData;

// Gains and drops both count. AdjustForEqualPrediction also passes it a plain multiplier, where it
// serves as a test for not being near zero before a division.
bool Changed(float difference) {
  return std::abs(difference) > ChangeEpsilon;
}

bool HasTag(const ProtocolResult& result, std::initializer_list<std::string_view> ids) {
  return PlantV3ProtocolFeedbackResolver::HasAnyBonusTag(result.BonusTags, ids);
}

bool HasStageTag(const ProtocolResult& result) {
  for (const ProtocolBonusTag& tag : result.BonusTags) {
    if (tag.Id.starts_with("stage-")) return true;
  }
  return false;
}

// Signed, unlike Changed: only a rise counts. A trait that falls from 1.5 to 1.2 gives -0.3 and
// answers false.
bool TraitChanged(const Snapshot& before, const Snapshot& after) {
  return after.TraitMultiplier - before.TraitMultiplier > ChangeEpsilon;
}

std::string NewTotalText(float afterValue) {
  return PlantV3LabelHelper::ColorMultiplierText("x" + FormatValue(afterValue));
}

// The main text of a change that the protocol's own rules reported.
std::string ProtocolResultMainText(Action action, const ProtocolResult& result, bool traitChanged) {
  if (traitChanged) return "协议+共鸣倍率";
  const bool hasReason = !IsBlank(result.ProtocolMultiplierReason);
  switch (result.ProtocolType) {
    case ProtocolType::Precision:
      if (action == Action::Hit) return "抽牌获得";
      // The first matching tag decides, so a stand with both dealer-bust and five-card reads 对手超限.
      if (action == Action::Stand) {
        if (HasTag(result, {"dealer-bust"})) return "对手超限";
        if (HasTag(result, {"blackjack-21"})) return "临界奖励";
        if (HasTag(result, {"five-card"})) return "五卡奖励";
        return "停手获得";
      }
      return hasReason ? result.ProtocolMultiplierReason : "倍率增加";
    case ProtocolType::Extreme:
      if (action == Action::CashOut) return HasTag(result, {"cash-out-bonus"}) ? "收手补贴" : "主动收手";
      if (HasTag(result, {"perfect-clear"})) return "完美通关";
      if (HasStageTag(result)) return "阶段奖励";
      if (result.IsEqual) return "相等命中";
      return hasReason ? result.ProtocolMultiplierReason : "猜对获得";
    default:
      return hasReason ? result.ProtocolMultiplierReason : "倍率增加";
  }
}

bool TryResolveProtocolResultData(Action action, const Snapshot& before, const Snapshot& after,
                                  const ProtocolResult& result, HudData& data) {
  Kind kind = result.ProtocolMultiplierKind;
  const float delta = result.ProtocolMultiplierDelta;
  // A result may carry a delta or the retained flag without a kind, so the kind is derived here. A
  // delta of 0.2 becomes Committed and -0.2 becomes Retained; a delta of 0 goes on only when the
  // retained flag is set.
  if (kind == Kind::None) {
    if (!Changed(delta) && !result.IsProtocolMultiplierRetained) return false;
    kind = delta > 0 ? Kind::Committed : Kind::Retained;
  }
  const float totalDelta = after.TotalMultiplier - before.TotalMultiplier;
  const bool traitChanged = TraitChanged(before, after);

  if (kind == Kind::Retained || result.IsProtocolMultiplierRetained) {
    // The protocol's part was kept, but the total can still grow through the trait. From 2 to 2.4
    // with a risen trait, the tag shows a committed gain of 0.4.
    if (totalDelta > ChangeEpsilon && traitChanged) {
      data = BuildData(Kind::Committed, before.TotalMultiplier, after.TotalMultiplier, before.ScorePreview,
                       after.ScorePreview, "特性共鸣倍率");
    } else {
      data = BuildRetainedData(before.TotalMultiplier, after.TotalMultiplier, before.ScorePreview, after.ScorePreview);
      if (!IsBlank(result.ProtocolMultiplierReason)) data.MainText = result.ProtocolMultiplierReason;
    }
    return true;
  }

  // Both the reported delta and the shown total have to rise. A reported 0.3 with an unchanged or
  // lower total is left to the protocol's own resolver.
  if (delta <= ChangeEpsilon || totalDelta <= ChangeEpsilon) return false;
  // Filled directly because BuildData takes its sub text from BuildSubText, which gives the new
  // total for Locked and Penalty. Here the signed change is shown whatever the kind.
  data = HudData{.Kind = kind,
                 .BeforeValue = before.TotalMultiplier,
                 .AfterValue = after.TotalMultiplier,
                 .DeltaValue = totalDelta,
                 .BeforeScorePreview = before.ScorePreview,
                 .AfterScorePreview = after.ScorePreview,
                 .MainText = ProtocolResultMainText(action, result, traitChanged),
                 .SubText = PlantV3LabelHelper::FormatSignedMultiplierText(totalDelta),
                 .Tone = ResolveTone(kind, totalDelta),
                 .ShakeLevel = ResolveShakeLevel(kind, std::abs(totalDelta))};
  return true;
}

// The total that an Equal prediction began from: its preview, not the snapshot's total. Leaves both as they are when
// the snapshot cannot say.
void AdjustForEqualPrediction(const ProtocolResult& result, const Snapshot& before, float& beforeValue,
                              int& beforeScore) {
  // The second test keeps the division below from meeting a protocol multiplier near zero. A
  // preview of zero or less counts as absent.
  if (result.Prediction != NaturalPrediction::Equal || !Changed(before.ProtocolMultiplier) ||
      before.EqualPreviewMultiplier <= 0) {
    return;
  }
  // Puts the equal preview in place of the protocol's share and keeps the remaining factor. With a
  // preview of 8, a total of 3 and a protocol multiplier of 2, the start is 8 * (3 / 2) = 12. A
  // score preview of 300 means 100 per unit, so the start score becomes 1200.
  beforeValue = before.EqualPreviewMultiplier * (before.TotalMultiplier / before.ProtocolMultiplier);
  const float scorePerUnit = Changed(before.TotalMultiplier) ? float(before.ScorePreview) / before.TotalMultiplier : 0;
  beforeScore = RoundToInt(beforeValue * scorePerUnit);
}

std::string NaturalWinSourceText(const ProtocolResult& result) {
  if (HasTag(result, {"comeback-left", "comeback-right"})) return "逆转奖励";
  if (HasTag(result, {"blind"})) return "直觉奖励";
  if (HasTag(result, {"natural"})) return "天牌奖励";
  if (HasTag(result, {"left-nine", "right-nine", "equal-nine"})) return "九点奖励";
  if (HasTag(result, {"double-draw"})) return "双补奖励";
  return result.Prediction == NaturalPrediction::Equal ? "平局命中" : "预测命中";
}

HudData ResolveNatural(Action action, const Snapshot& before, const Snapshot& after, const ProtocolResult& result) {
  float beforeValue = before.TotalMultiplier;
  int beforeScore = before.ScorePreview;
  // Comes before the Finished test, so a preview does not need a finished result. Equal totals
  // still give no tag, because BuildData returns a blank record.
  if (action == Action::Inspect) {
    return BuildData(Kind::Preview, beforeValue, after.TotalMultiplier, beforeScore, after.ScorePreview, "翻牌获得");
  }
  if (!result.Finished) return {};
  const bool traitChanged = TraitChanged(before, after);
  Kind kind = Kind::None;
  std::string reason;
  if (result.Won) {
    AdjustForEqualPrediction(result, before, beforeValue, beforeScore);
    reason = NaturalWinSourceText(result);
    if (traitChanged) reason += "+共鸣";
    kind = Kind::Committed;
  } else if (result.Lost) {
    AdjustForEqualPrediction(result, before, beforeValue, beforeScore);
    // Retained keeps the tone neutral and the shake tiny even for a negative difference, which
    // arises when the equal preview put the start above the final total.
    kind = traitChanged ? Kind::Committed : Kind::Retained;
    reason = traitChanged ? "特性共鸣倍率" : "本次未入账";
  } else {
    return {};
  }
  return BuildData(kind, beforeValue, after.TotalMultiplier, beforeScore, after.ScorePreview, reason);
}

// Reached when the result's own report gave no record. Whichever words are chosen, an unchanged
// total yields no tag. A loss or a total above 21 is checked before the action, so a hit that ends
// on 22 reads 本次未入账.
HudData ResolvePrecision(Action action, const Snapshot& before, const Snapshot& after, const ProtocolResult& result) {
  Kind kind = Kind::Committed;
  std::string_view reason;
  if (result.Lost || result.PlayerTotal > 21) {
    kind = Kind::Retained;
    reason = "本次未入账";
  } else if (action == Action::Stand) {
    reason = result.DealerBust ? "对手超限" : (result.Won ? "停手胜利" : "停手失败");
  } else if (action == Action::Hit) {
    // A total of 21 outranks the card count, so five cards that make 21 read 临界奖励.
    if (result.PlayerTotal == 21) {
      reason = "临界奖励";
    } else if (result.PlayerCards.size() > 4) {
      reason = "五卡奖励";
    } else {
      reason = "抽卡加成";
    }
  } else {
    return {};
  }
  return BuildData(kind, before.TotalMultiplier, after.TotalMultiplier, before.ScorePreview, after.ScorePreview,
                   reason);
}

HudData ResolveExtreme(Action action, const Snapshot& before, const Snapshot& after, const ProtocolResult& result) {
  Kind kind = Kind::Committed;
  std::string_view reason;
  if (action == Action::CashOut) {
    kind = Kind::Locked;
    reason = HasTag(result, {"cash-out-bonus"}) ? "收手奖励" : "主动收手";
  } else if (result.IsEqual && !Changed(after.TotalMultiplier - before.TotalMultiplier)) {
    // An equal hit that left the total alone still gets a tag. BuildData would return a blank
    // record for it, so the retained builder is called directly.
    return BuildRetainedData(before.TotalMultiplier, after.TotalMultiplier, before.ScorePreview, after.ScorePreview);
  } else if (result.Lost) {
    kind = Kind::Retained;
    reason = "保留已获得倍率";
  } else if (HasTag(result, {"perfect-clear"})) {
    reason = "完美通关";
  } else if (HasStageTag(result)) {
    reason = "阶段奖励";
  } else if (action == Action::Guess) {
    reason = "连续命中";
  } else {
    return {};
  }
  return BuildData(kind, before.TotalMultiplier, after.TotalMultiplier, before.ScorePreview, after.ScorePreview,
                   reason);
}

}  // namespace

bool TryResolve(PlantV3ProtocolFeedbackAction action, const PlantV3ProtocolFeedbackSnapshot& before,
                const PlantV3ProtocolFeedbackSnapshot& after, const std::shared_ptr<const ProtocolResult>& result,
                PlantV3ProtocolMultiplierHudData& data) {
  data = {};
  if (!result || !result->Success) return false;
  switch (result->ProtocolType) {
    case ProtocolType::Natural:
      data = ResolveNatural(action, before, after, *result);
      break;
    case ProtocolType::Precision:
    case ProtocolType::Extreme:
      if (TryResolveProtocolResultData(action, before, after, *result, data)) break;
      data = result->ProtocolType == ProtocolType::Extreme ? ResolveExtreme(action, before, after, *result)
                                                           : ResolvePrecision(action, before, after, *result);
      break;
    default:
      return false;
  }
  if (!data.HasText()) data = {};
  return data.HasText();
}

// From 1 to 1.5 with a Committed kind, the record gets a difference of 0.5, a Good tone and a
// Medium shake. A drop is accepted too and keeps its minus sign in DeltaValue; only the shake uses
// its size.
PlantV3ProtocolMultiplierHudData BuildData(PlantV3MultiplierChangeKind kind, float beforeValue, float afterValue,
                                           int beforeScorePreview, int afterScorePreview, std::string_view reasonText) {
  const float delta = afterValue - beforeValue;
  if (!Changed(delta)) return {};
  return HudData{.Kind = kind,
                 .BeforeValue = beforeValue,
                 .AfterValue = afterValue,
                 .DeltaValue = delta,
                 .BeforeScorePreview = beforeScorePreview,
                 .AfterScorePreview = afterScorePreview,
                 .MainText = BuildMainText(kind, delta, reasonText),
                 .SubText = BuildSubText(kind, afterValue, delta),
                 .Tone = ResolveTone(kind, delta),
                 .ShakeLevel = ResolveShakeLevel(kind, std::abs(delta))};
}

PlantV3ProtocolMultiplierHudData BuildRetainedData(float beforeValue, float afterValue, int beforeScorePreview,
                                                   int afterScorePreview) {
  return HudData{.Kind = Kind::Retained,
                 .BeforeValue = beforeValue,
                 .AfterValue = afterValue,
                 .DeltaValue = 0,
                 .BeforeScorePreview = beforeScorePreview,
                 .AfterScorePreview = afterScorePreview,
                 .MainText = "保留倍率",
                 .SubText = NewTotalText(afterValue),
                 .Tone = Tone::Neutral,
                 .ShakeLevel = Shake::Tiny};
}

// The order matters. A Penalty is Bad even with a positive delta, Retained stays Neutral even with
// a negative one, and a Preview that falls is Bad, not Warn.
PlantV3ProtocolFeedbackTone ResolveTone(PlantV3MultiplierChangeKind kind, float delta) {
  if (kind == Kind::Penalty) return Tone::Bad;
  if (kind == Kind::Retained) return Tone::Neutral;
  if (delta < 0) return Tone::Bad;
  if (kind == Kind::Preview) return Tone::Warn;
  return Tone::Good;
}

PlantV3FeedbackShakeLevel ResolveShakeLevel(PlantV3MultiplierChangeKind kind, float absDelta) {
  if (kind == Kind::Retained) return Shake::Tiny;
  if (kind == Kind::Penalty) return absDelta >= 0.5f ? Shake::Large : Shake::Medium;
  if (absDelta < 0.1f) return Shake::Tiny;
  if (absDelta < 0.35f) return Shake::Small;
  if (absDelta < 0.8f) return Shake::Medium;
  return Shake::Large;
}

std::string BuildMainText(PlantV3MultiplierChangeKind kind, float delta, std::string_view reasonText) {
  if (!IsBlank(reasonText)) return std::string(reasonText);
  if (kind == Kind::Penalty) return "倍率调整";
  if (kind == Kind::Locked) return "倍率锁定";
  if (delta < 0) return "倍率调整";
  if (kind == Kind::Preview) return "倍率预览";
  return "倍率增加";
}

// For a change from 2 to 2.5, Locked and Penalty show the new total, x2.5, and the other kinds
// show the signed change of 0.5.
std::string BuildSubText(PlantV3MultiplierChangeKind kind, float afterValue, float delta) {
  if (kind == Kind::Locked || kind == Kind::Penalty) return NewTotalText(afterValue);
  return PlantV3LabelHelper::FormatSignedMultiplierText(delta);
}

std::string FormatValue(float value) {
  return FormatNumber(value, "0.##");
}

}  // namespace PlantV3ProtocolMultiplierFeedbackResolver

}  // namespace sprout
