/*
 * Chooses a flavour line for a stat change. PickBarrage splits the signed change into direction
 * and size, PickFlavorInternal gathers the rules that match and draws one, and
 * RandomNonEmptyElement draws a line from it. The rule's magnitude travels with the line as its
 * intensity. Where no rule or no usable line is found, the gap is logged and FallbackText is
 * returned, so the show goes on.
 */
#include "cultivation/screens/strategy/playback/PlantAnimTextConfig.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/fields/TypeOf.h"

namespace sprout {

std::string BarrageRequest::ToString() const {
  if (!Context) return fmt::format("{{Delta={}, IsNoise={}, Context=null}}", Delta, IsNoise);
  return fmt::format("{{Delta={}, IsNoise={}, Phase={}, ProtocolType={}, ProtocolLevel={}}}", Delta, IsNoise,
                     Context->Phase, Context->ProtocolType, Context->ProtocolLevel);
}

ShowTextHudMsg ShowTextHudMsg::Create(std::string text, Vec2 screenPos, const BarrageStyle& style, int protocolType,
                                      int delta, int attrIndex) {
  ShowTextHudMsg msg;
  msg.Content = std::move(text);
  msg.ScreenPos = screenPos;
  msg.Intensity = style.Intensity;
  // A change of 0 counts as a rise, as it does in PickBarrage.
  msg.IsPositive = delta >= 0;
  msg.ProtocolType = protocolType;
  msg.AttrIndex = attrIndex;
  msg.Delta = delta;
  return msg;
}

bool FlavorRule::Matches(bool positive, int absDelta, const PlantAnimContext& context) const {
  // A rule without lines is never a candidate, so it cannot take the draw from one that has some.
  if (Lines.empty() || Positive != positive) return false;
  // A context whose type is -1 matches only the rules for Any.
  if (Protocol != PlantAnimTextConfig::ProtocolType::Any && int(Protocol) != context.ProtocolType) return false;
  if (context.Phase < MinPhase || context.Phase > MaxPhase) return false;
  if (context.ProtocolLevel < MinLevel || context.ProtocolLevel > MaxLevel) return false;
  if (absDelta < MinAbsDelta) return false;
  return MaxAbsDelta < 0 || absDelta <= MaxAbsDelta;
}

// Defined here, where FlavorRule is complete; the header declares the vector of rules when the
// type is only named.
PlantAnimTextConfig::PlantAnimTextConfig() = default;

RandomStream& PlantAnimTextConfig::Draws() const {
  if (!_random) _random = std::make_unique<RandomStream>(Random::Fork());
  return *_random;
}

BarrageStyle PlantAnimTextConfig::PickBarrage(const BarrageRequest& req) const {
  if (!req.Context) throw std::logic_error("A flavour line was asked for without a context");
  // The magnitude of the most negative int has no int of its own; it is a fall of the largest size all the same.
  const int absDelta =
      req.Delta == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(req.Delta);
  auto [text, magnitude] = PickFlavorInternal(req, req.Delta >= 0, absDelta);
  return {std::move(text), int(magnitude), magnitude == Magnitude::Large};
}

std::pair<std::string, PlantAnimTextConfig::Magnitude> PlantAnimTextConfig::PickFlavorInternal(
    const BarrageRequest& req, bool positive, int absDelta) const {
  const PlantAnimContext& context = *req.Context;
  std::vector<const FlavorRule*> candidates;
  for (const FlavorRule& rule : FlavorRules) {
    if (rule.Matches(positive, absDelta, context)) candidates.push_back(&rule);
  }
  if (candidates.empty()) {
    Log::Error(
        "[PlantAnimTextConfig] No matching text rule. absDelta={}, positive={}, protocol={}, phase={}, level={}, "
        "req={}",
        absDelta, positive, context.ProtocolType, context.Phase, context.ProtocolLevel, req.ToString());
    return {std::string(FallbackText), Magnitude::Small};
  }
  RandomStream& random = Draws();
  // The draw is among rules, not lines: with two candidates each gets half the picks, whether it
  // offers one line or five.
  const FlavorRule& rule = *candidates[size_t(random.Range(0, int(candidates.size())))];
  const std::string* line = PlantAnimTextConfigExt::RandomNonEmptyElement(rule.Lines, random);
  // Matches only asks that the list is not empty, so a rule whose lines are all blank gets this
  // far and yields null.
  if (!line || IsBlank(*line)) {
    Log::Error(
        "[PlantAnimTextConfig] Matched rule but got empty text. RuleNote={}, absDelta={}, positive={}, "
        "protocol={}, phase={}, level={}",
        rule.Note, absDelta, positive, context.ProtocolType, context.Phase, context.ProtocolLevel);
    return {std::string(FallbackText), Magnitude::Small};
  }
  return {*line, rule.Intensity};
}

namespace PlantAnimTextConfigExt {

const std::string* RandomNonEmptyElement(const std::vector<std::string>& arr, RandomStream& random) {
  if (arr.empty()) return nullptr;
  for (int attempt = 0; attempt < RandomTries; ++attempt) {
    const std::string& line = arr[size_t(random.Range(0, int(arr.size())))];
    if (!IsBlank(line)) return &line;
  }
  // Unlucky draws must not hide a usable line. With one good line out of two, all six draws miss
  // it once in 64 times, and this pass then finds it. The pointer returned points into arr.
  for (const std::string& line : arr) {
    if (!IsBlank(line)) return &line;
  }
  return nullptr;
}

}  // namespace PlantAnimTextConfigExt

}  // namespace sprout
