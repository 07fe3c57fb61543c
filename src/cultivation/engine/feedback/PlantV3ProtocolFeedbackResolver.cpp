/*
 * Finds the key of the situation a protocol result stands for, then turns that key into a text, a
 * tone and a scale. The public Resolve functions first check that the result applies, then choose
 * a key by a fixed priority and pass it to Lookup with one of six lists. Lookup asks the settings
 * from GetConfig first and falls back to the built-in tables. The only state kept between calls is
 * a weak reference to those settings, so nothing here prolongs their life.
 */
#include "cultivation/engine/feedback/PlantV3ProtocolFeedbackResolver.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "cultivation/engine/config/PlantV3ProtocolFeedbackConfig.h"
#include "game/startup/assets/GameConstConfig.h"

namespace sprout::PlantV3ProtocolFeedbackResolver {

namespace {

using Tone = PlantV3ProtocolFeedbackTone;
using Config = PlantV3ProtocolFeedbackConfig;
using Result = std::shared_ptr<const ProtocolResult>;

struct BuiltIn {
  std::string_view Key;
  std::string_view Text;
};

// The size follows from the entries, so a key left out of its table still compiles; it then has an
// empty built-in text.
constexpr std::array NaturalResultTexts{
    BuiltIn{NaturalComebackWinKey, "大局逆转！"}, BuiltIn{NaturalEqualWinKey, "天选之子！"},
    BuiltIn{NaturalBlindWinKey, "直觉命中！"},    BuiltIn{NaturalNaturalWinKey, "天卡开门！"},
    BuiltIn{NaturalNineWinKey, "三卡九点！"},     BuiltIn{NaturalDoubleDrawWinKey, "双补同点！"},
    BuiltIn{NaturalGeneralWinKey, "选中了！"},    BuiltIn{NaturalBlindLoseKey, "就不想看！"},
    BuiltIn{NaturalPeekedLoseKey, "看完也错"},    BuiltIn{NaturalGeneralLoseKey, "选错边了"},
};
constexpr std::array NaturalActionTexts{
    BuiltIn{NaturalInspectFirstKey, "我看一眼"}, BuiltIn{NaturalInspectSecondKey, "再看就收"},
    BuiltIn{NaturalPredictLeftKey, "左边有戏"},  BuiltIn{NaturalPredictEqualKey, "就选平"},
    BuiltIn{NaturalPredictRightKey, "右边更硬"},
};
constexpr std::array PrecisionResultTexts{
    BuiltIn{PrecisionDealerBustWinKey, "对手超限！"}, BuiltIn{PrecisionPlayer21WinKey, "临界命中！"},
    BuiltIn{PrecisionFiveCardWinKey, "五卡不够！"},   BuiltIn{PrecisionGeneralWinKey, "拿捏！"},
    BuiltIn{PrecisionPlayerBustKey, "我超限了！"},    BuiltIn{PrecisionPlayer21LoseKey, "纳里！！"},
    BuiltIn{PrecisionGeneralLoseKey, "对手开了！"},
};
constexpr std::array PrecisionActionTexts{
    BuiltIn{PrecisionHitSafeKey, "卡多不慌"},     BuiltIn{PrecisionHit21Key, "就差这张"},
    BuiltIn{PrecisionHitFiveCardKey, "五卡也稳"}, BuiltIn{PrecisionHitBustKey, "这张偏重"},
    BuiltIn{PrecisionStandKey, "够了，开"},
};
constexpr std::array ExtremeGuessTexts{
    BuiltIn{ExtremeGuess1Key, "一连 - 开局见锋"},     BuiltIn{ExtremeGuess2Key, "二连 - 连势已成"},
    BuiltIn{ExtremeGuess3Key, "三连 - 全场屏息"},     BuiltIn{ExtremeGuess4Key, "四连 - 压制全场"},
    BuiltIn{ExtremeGuess5PlusKey, "五连 - 极限锁定"}, BuiltIn{ExtremeEqualKey, "怎么平了？"},
};
constexpr std::array ExtremeResultTexts{
    BuiltIn{ExtremeFinalLoseKey, "不！！！！"},
    BuiltIn{ExtremeFinalCashOutKey, "收！"},
    BuiltIn{ExtremeFinalPerfectClearKey, "一命通关！"},
    BuiltIn{ExtremeFinalWinKey, "我不会错!"},
};

// One of the six lists of the settings, with the built-in texts of its own keys.
struct RuleList {
  std::span<const BuiltIn> Texts;
  // A pointer to member names a vector of the settings without needing a settings object, so the
  // lists can be constants while the settings come and go.
  std::vector<Config::TextRule> Config::* Rules;

  // An unknown key gives an empty view, not an error.
  std::string_view BuiltInText(std::string_view key) const {
    const auto found = std::ranges::find(Texts, key, &BuiltIn::Key);
    return found == Texts.end() ? std::string_view() : found->Text;
  }
};

namespace Lists {
// All six lists have the same types, so the compiler can't tell when a table is paired with the
// wrong rules.
constexpr RuleList NaturalResult{NaturalResultTexts, &Config::NaturalResultRules};
constexpr RuleList NaturalAction{NaturalActionTexts, &Config::NaturalActionRules};
constexpr RuleList PrecisionResult{PrecisionResultTexts, &Config::PrecisionResultRules};
constexpr RuleList PrecisionAction{PrecisionActionTexts, &Config::PrecisionActionRules};
constexpr RuleList ExtremeGuess{ExtremeGuessTexts, &Config::ExtremeGuessRules};
constexpr RuleList ExtremeResult{ExtremeResultTexts, &Config::ExtremeResultRules};
}  // namespace Lists

// The designers' text for the key, or its built-in one; the rule's scale, or the fallback when that is not above 0.
PlantV3ProtocolFeedbackData Lookup(const RuleList& list, std::string_view key, Tone tone, float fallbackScale) {
  PlantV3ProtocolFeedbackData data{.Tone = tone};
  // Stays 0 without settings, which selects the fallback scale below.
  float scale = 0;
  // Holding the shared pointer keeps the settings alive while `rules` refers into them.
  if (const std::shared_ptr<const Config> config = GetConfig()) {
    const std::vector<Config::TextRule>& rules = (*config).*list.Rules;
    data.Text = Config::PickText(rules, key);
    scale = Config::PickScale(rules, key);
  }
  // Text and scale fall back separately: a blank text with a scale of 2 shows the built-in text at
  // 2.
  if (IsBlank(data.Text)) data.Text = std::string(list.BuiltInText(key));
  data.Scale = scale > 0 ? scale : fallbackScale;
  return data;
}

bool HasTag(const ProtocolResult& result, std::initializer_list<std::string_view> ids) {
  return HasAnyBonusTag(result.BonusTags, ids);
}

// The first test that matches decides, so their order is the priority: a win tagged both
// comeback-left and natural shows the comeback text. Every result that is not Won takes the losing
// branch.
PlantV3ProtocolFeedbackData ResolveNaturalFinal(const ProtocolResult& result, const PlantV3RunData* runData) {
  if (result.Won) {
    std::string_view key = NaturalGeneralWinKey;
    if (HasTag(result, {"comeback-left", "comeback-right"})) {
      key = NaturalComebackWinKey;
    } else if (result.Prediction == NaturalPrediction::Equal) {
      // The tag alone is not enough. Without run data, or with its flag unset, a win tagged blind
      // goes on to the tests below.
      key = NaturalEqualWinKey;
    } else if (HasTag(result, {"blind"}) && runData && runData->NaturalBlindChosen) {
      key = NaturalBlindWinKey;
    } else if (HasTag(result, {"natural"})) {
      key = NaturalNaturalWinKey;
    } else if (HasTag(result, {"left-nine", "right-nine", "equal-nine"})) {
      key = NaturalNineWinKey;
    } else if (HasTag(result, {"double-draw"})) {
      key = NaturalDoubleDrawWinKey;
    }
    return Lookup(Lists::NaturalResult, key, Tone::Good, FinalWinFallbackScale);
  }
  std::string_view key = NaturalGeneralLoseKey;
  // What kind of loss it was comes from the run data alone, so null leads to the general text. A
  // blind choice outranks the number of peeks.
  if (runData && runData->NaturalBlindChosen) {
    key = NaturalBlindLoseKey;
  } else if (runData && runData->NaturalPeekCountWhenResolve >= 2) {
    key = NaturalPeekedLoseKey;
  }
  return Lookup(Lists::NaturalResult, key, Tone::Bad, FinalLoseFallbackScale);
}

// Branches on Lost, where Natural branches on Won, so a result with neither flag takes the winning
// side.
PlantV3ProtocolFeedbackData ResolvePrecisionFinal(const ProtocolResult& result) {
  if (result.Lost) {
    std::string_view key = PrecisionGeneralLoseKey;
    if (result.PlayerTotal > 21) {
      key = PrecisionPlayerBustKey;
    } else if (result.PlayerTotal == 21) {
      key = PrecisionPlayer21LoseKey;
    }
    return Lookup(Lists::PrecisionResult, key, Tone::Bad, FinalLoseFallbackScale);
  }
  std::string_view key = PrecisionGeneralWinKey;
  // A dealer bust outranks the player's own 21, and 21 outranks the five-card tag.
  if (result.DealerBust) {
    key = PrecisionDealerBustWinKey;
  } else if (result.PlayerTotal == 21) {
    key = PrecisionPlayer21WinKey;
  } else if (HasTag(result, {"five-card"})) {
    key = PrecisionFiveCardWinKey;
  }
  return Lookup(Lists::PrecisionResult, key, Tone::Good, FinalWinFallbackScale);
}

// A loss is answered before the run data is read. Otherwise cashing out outranks the perfect-clear
// tag, and without run data the cash-out text can't come up.
PlantV3ProtocolFeedbackData ResolveExtremeFinal(const ProtocolResult& result, const PlantV3RunData* runData) {
  if (result.Lost) return Lookup(Lists::ExtremeResult, ExtremeFinalLoseKey, Tone::Bad, FinalLoseFallbackScale);
  std::string_view key = ExtremeFinalWinKey;
  if (runData && runData->ExtremeUsedCashOut) {
    key = ExtremeFinalCashOutKey;
  } else if (HasTag(result, {"perfect-clear"})) {
    key = ExtremeFinalPerfectClearKey;
  }
  return Lookup(Lists::ExtremeResult, key, Tone::Good, FinalWinFallbackScale);
}

// Zero and negative streaks count as the first guess; 5 and above share the last key.
std::string_view ExtremeStreakKey(int streak) {
  if (streak <= 1) return ExtremeGuess1Key;
  if (streak == 2) return ExtremeGuess2Key;
  if (streak == 3) return ExtremeGuess3Key;
  if (streak == 4) return ExtremeGuess4Key;
  return ExtremeGuess5PlusKey;
}

// Tests for null first, so callers may read the result once this returns true. It does not look at
// Finished; callers that care test it themselves.
bool Succeeded(const Result& result, ProtocolType type) {
  return result && result->Success && result->ProtocolType == type;
}

// Returned by reference so that GetConfig can both read the cache and replace it.
std::weak_ptr<const Config>& CachedConfig() {
  static std::weak_ptr<const Config> cached;
  return cached;
}

}  // namespace

std::shared_ptr<const PlantV3ProtocolFeedbackConfig> GetConfig() {
  // lock() gives null before the first fetch and also after the last owner has released the
  // settings; both lead to a new fetch.
  std::shared_ptr<const Config> config = CachedConfig().lock();
  if (config) return config;
  try {
    if (const std::shared_ptr<GameConstConfig> constants = GameConstConfig::Instance()) {
      config = constants->PlantV3ProtocolFeedbackConfig;
    }
  } catch (const std::exception&) {
    // Before the package is there the built-in texts serve, as they do without settings.
  }
  // A null is stored too. The next lock() then fails again and the fetch is repeated, so settings
  // that arrive later are still picked up.
  CachedConfig() = config;
  return config;
}

// A null, unsuccessful or unfinished result gives the empty data, with no text and scale 0.
// Precision needs no run data, so it is not passed on there.
PlantV3ProtocolFeedbackData ResolveFinalResultHud(const Result& result, const PlantV3RunData* runData) {
  if (!result || !result->Success || !result->Finished) return {};
  switch (result->ProtocolType) {
    case ProtocolType::Natural:
      return ResolveNaturalFinal(*result, runData);
    case ProtocolType::Precision:
      return ResolvePrecisionFinal(*result);
    case ProtocolType::Extreme:
      return ResolveExtremeFinal(*result, runData);
    default:
      return {};
  }
}

// Applies only while the result is unfinished, whereas the prediction text needs a finished one,
// so the same result never yields both.
PlantV3ProtocolFeedbackData ResolveNaturalInspectHud(const Result& result) {
  if (!Succeeded(result, ProtocolType::Natural) || result->Finished) return {};
  // Counts below 2 give the first text, 2 and above the second.
  const std::string_view key = result->PeekCount < 2 ? NaturalInspectFirstKey : NaturalInspectSecondKey;
  return Lookup(Lists::NaturalAction, key, Tone::Neutral, ActionFallbackScale);
}

PlantV3ProtocolFeedbackData ResolveNaturalPredictionHud(const Result& result) {
  if (!Succeeded(result, ProtocolType::Natural) || !result->Finished) return {};
  // Left is the starting value, so every prediction other than Right and Equal ends up with its
  // text.
  std::string_view key = NaturalPredictLeftKey;
  if (result->Prediction == NaturalPrediction::Right) {
    key = NaturalPredictRightKey;
  } else if (result->Prediction == NaturalPrediction::Equal) {
    key = NaturalPredictEqualKey;
  }
  return Lookup(Lists::NaturalAction, key, Tone::Warn, ActionFallbackScale);
}

// Finished and unfinished results are both accepted. The order matters: a loss shows the bust text
// whatever the total, and five cards that make exactly 21 show the text for 21.
PlantV3ProtocolFeedbackData ResolvePrecisionHitHud(const Result& result) {
  if (!Succeeded(result, ProtocolType::Precision)) return {};
  if (result->Lost || result->PlayerTotal > 21) {
    return Lookup(Lists::PrecisionAction, PrecisionHitBustKey, Tone::Bad, ActionFallbackScale);
  }
  if (result->PlayerTotal == 21) {
    return Lookup(Lists::PrecisionAction, PrecisionHit21Key, Tone::Good, ActionFallbackScale);
  }
  // Reached only with a total below 21 and no loss; five or more cards qualify.
  if (result->PlayerCards.size() > 4) {
    return Lookup(Lists::PrecisionAction, PrecisionHitFiveCardKey, Tone::Good, ActionFallbackScale);
  }
  return Lookup(Lists::PrecisionAction, PrecisionHitSafeKey, Tone::Neutral, ActionFallbackScale);
}

PlantV3ProtocolFeedbackData ResolvePrecisionStandHud(const Result& result) {
  if (!Succeeded(result, ProtocolType::Precision) || !result->Finished) return {};
  return Lookup(Lists::PrecisionAction, PrecisionStandKey, Tone::Warn, ActionFallbackScale);
}

// A tie is answered before Won is read, so it has its text even when it does not count as won. A
// wrong guess gives the empty data.
PlantV3ProtocolFeedbackData ResolveExtremeGuessHud(const Result& result, const PlantV3RunData* runData) {
  if (!Succeeded(result, ProtocolType::Extreme)) return {};
  if (result->IsEqual) return Lookup(Lists::ExtremeGuess, ExtremeEqualKey, Tone::Neutral, ExtremeEqualFallbackScale);
  if (!result->Won) return {};
  // The run's own counter is preferred; the round in the result serves only when there is no run.
  const int streak = runData ? runData->ExtremeCurrentRound : result->CurrentRound;
  return Lookup(Lists::ExtremeGuess, ExtremeStreakKey(streak), Tone::Good, ExtremeGuessFallbackScale);
}

std::string BuildColoredText(std::string_view text, PlantV3ProtocolFeedbackTone tone) {
  // Without this, an empty text would come back as a pair of tags and no longer be empty.
  if (IsBlank(text)) return std::string(text);
  std::string colored = "<color=";
  colored += GetColorHex(tone);
  colored += '>';
  colored += text;
  colored += "</color>";
  return colored;
}

// The views refer to constants, so they stay valid after the call. A value outside the enum gets
// the neutral colour.
std::string_view GetColorHex(PlantV3ProtocolFeedbackTone tone) {
  switch (tone) {
    case Tone::Good:
      return GoodColorHex;
    case Tone::Bad:
      return BadColorHex;
    case Tone::Warn:
      return WarnColorHex;
    case Tone::Neutral:
    default:
      return NeutralColorHex;
  }
}

// Ids must match as a whole, case included. A tag with an empty id never matches, even when an
// empty string is among the ids asked for.
bool HasAnyBonusTag(std::span<const ProtocolBonusTag> tags, std::initializer_list<std::string_view> ids) {
  if (ids.size() == 0) return false;
  return std::ranges::any_of(tags, [&](const ProtocolBonusTag& tag) {
    return !tag.Id.empty() && std::ranges::find(ids, std::string_view(tag.Id)) != ids.end();
  });
}

}  // namespace sprout::PlantV3ProtocolFeedbackResolver
