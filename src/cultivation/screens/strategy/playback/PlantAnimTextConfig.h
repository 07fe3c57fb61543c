#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/fields/Fields.h"
#include "engine/system/Random.h"

namespace sprout {

// What a flavour line is chosen for: the stage and the protocol that made the change.
class PlantAnimContext {
 public:
  PlantAnimContext() = default;
  PlantAnimContext(int phase, int protocolType, int protocolLevel)
      : Phase(phase), ProtocolType(protocolType), ProtocolLevel(protocolLevel) {}

  // From 1 to 3.
  int Phase = 1;
  // A PlantAnimTextConfig::ProtocolType value.
  int ProtocolType = -1;
  int ProtocolLevel = 0;
};

// Asks for a line for one signed change.
struct BarrageRequest {
  std::shared_ptr<const PlantAnimContext> Context;
  int Delta = 0;
  // Carried along; the choice does not read it.
  bool IsNoise = false;

  // For the log.
  std::string ToString() const;
};

// The line chosen, and how strongly it is shown.
struct BarrageStyle {
  std::string Text;
  // A PlantAnimTextConfig::Magnitude value.
  int Intensity = 0;
  // A line of the Large kind.
  bool IsCritical = false;

  bool IsValid() const { return !Text.empty(); }
};

// One flavour line for the result screen to float, with the stat and the change it belongs to.
struct ShowTextHudMsg {
  std::string Content;
  Vec2 ScreenPos{0};
  int Intensity = 0;
  bool IsPositive = true;
  int ProtocolType = -1;
  // From 0 to 4.
  int AttrIndex = 0;
  int Delta = 0;

  static ShowTextHudMsg Create(std::string text, Vec2 screenPos, const BarrageStyle& style, int protocolType, int delta,
                               int attrIndex);
};

struct FlavorRule;

// The designers' table of flavour lines. A rule matches a change by protocol colour, stage, protocol level, sign and
// size, and offers several lines that say the same thing.
class PlantAnimTextConfig : public Asset {
 public:
  enum class ProtocolType { Any = -1, Green = 0, Blue = 1, Red = 2 };
  enum class Magnitude { Small = 0, Medium = 1, Large = 2 };

  // The line that stands in when no rule has one.
  static constexpr std::string_view FallbackText = "...";

  PlantAnimTextConfig();

  // Never empty: a gap in the rules gives FallbackText, Small, and an error in the log. The request needs a context.
  BarrageStyle PickBarrage(const BarrageRequest& req) const;

  std::vector<FlavorRule> FlavorRules;

  FIELDS(PlantAnimTextConfig, FlavorRules)

 private:
  std::pair<std::string, Magnitude> PickFlavorInternal(const BarrageRequest& req, bool positive, int absDelta) const;
  RandomStream& Draws() const;

  // The lines are cosmetic, so they draw from a stream of their own, forked at the first choice.
  mutable std::unique_ptr<RandomStream> _random;
};
ENUM_NAMES(PlantAnimTextConfig::ProtocolType, Any, Green, Blue, Red)
ENUM_NAMES(PlantAnimTextConfig::Magnitude, Small, Medium, Large)

struct FlavorRule {
  // The designer's note, which the log names.
  std::string Note;
  PlantAnimTextConfig::ProtocolType Protocol = PlantAnimTextConfig::ProtocolType::Any;
  // Inclusive ranges.
  int MinPhase = 1;
  int MaxPhase = 3;
  int MinLevel = 0;
  int MaxLevel = 10;
  // Rises, a change of 0 among them; false for falls.
  bool Positive = true;
  int MinAbsDelta = 0;
  // Below 0, no upper bound.
  int MaxAbsDelta = -1;
  PlantAnimTextConfig::Magnitude Intensity = PlantAnimTextConfig::Magnitude::Small;
  std::vector<std::string> Lines;

  bool Matches(bool positive, int absDelta, const PlantAnimContext& context) const;

  FIELDS(FlavorRule, Note, Protocol, MinPhase, MaxPhase, MinLevel, MaxLevel, Positive, MinAbsDelta, MaxAbsDelta,
         Intensity, Lines)
};

namespace PlantAnimTextConfigExt {

inline constexpr int RandomTries = 6;

// One of the lines that has more than white space: up to RandomTries draws, then the first such line in order; null
// when there is none.
const std::string* RandomNonEmptyElement(const std::vector<std::string>& arr, RandomStream& random);

}  // namespace PlantAnimTextConfigExt

}  // namespace sprout
