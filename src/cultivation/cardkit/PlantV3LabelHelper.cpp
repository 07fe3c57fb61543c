/*
 * Turns run values into the short texts and colours shown to the player. The enum lookups are
 * plain switches whose default is a neutral label, so an unknown value still shows something
 * readable. The multiplier and chip functions build on one another: a number is formatted first,
 * then given its sign or unit, then wrapped in a colour tag. Nothing here keeps state.
 */
#include "cultivation/cardkit/PlantV3LabelHelper.h"

#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"

namespace sprout::PlantV3LabelHelper {

std::string GetPhaseLabel(PlantV3Phase phase, ProtocolType protocolType) {
  switch (phase) {
    case PlantV3Phase::Seedling:
      return "P1 育苗";
    case PlantV3Phase::Growth:
      return "P2 生长";
    case PlantV3Phase::Maturity:
      return "P3 准备";
    // Maturity and Protocol both show as P3; the protocol type matters in this phase alone, and a
    // type outside the three gives the general text.
    case PlantV3Phase::Protocol:
      switch (protocolType) {
        case ProtocolType::Natural:
          return "P3 自然协议";
        case ProtocolType::Precision:
          return "P3 精密协议";
        case ProtocolType::Extreme:
          return "P3 极限协议";
        default:
          return "P3 协议中";
      }
    case PlantV3Phase::Settlement:
      return "结算";
    case PlantV3Phase::Submit:
      return "提交";
    default:
      return "空闲";
  }
}

std::string GetTraitLabel(TraitType trait) {
  switch (trait) {
    case TraitType::Natural:
      return "自然";
    case TraitType::Precision:
      return "精密";
    case TraitType::Extreme:
      return "极限";
    default:
      return "无";
  }
}

std::string GetProtocolLabel(ProtocolType protocol) {
  switch (protocol) {
    case ProtocolType::Natural:
      return "自然";
    case ProtocolType::Precision:
      return "精密";
    case ProtocolType::Extreme:
      return "极限";
    default:
      return "未选择";
  }
}

std::string GetSuitLabel(CardSuit suit) {
  switch (suit) {
    case CardSuit::Root:
      return "根";
    case CardSuit::Leaf:
      return "叶";
    case CardSuit::Fruit:
      return "果";
    case CardSuit::Wild:
      return "野";
    default:
      return "牌";
  }
}

std::string GetNaturalPredictionLabel(NaturalPrediction prediction) {
  switch (prediction) {
    case NaturalPrediction::Left:
      return "左大";
    case NaturalPrediction::Equal:
      return "相等";
    case NaturalPrediction::Right:
      return "右大";
    default:
      return "未选择";
  }
}

// The indexes 0, 1 and 2 follow the order root, leaf, fruit; other values get the general word for
// an attribute.
std::string GetSettlementDimLabel(int index) {
  switch (index) {
    case 0:
      return "根";
    case 1:
      return "叶";
    case 2:
      return "果";
    default:
      return "属性";
  }
}

std::string GetExtraLabel(std::string_view extraLabel) {
  return IsBlank(extraLabel) ? "无" : std::string(extraLabel);
}

std::string FormatSignedDelta(int value) {
  // 3 gives "+3", 0 gives "0" and -3 gives "-3"; the minus comes from to_string.
  return value >= 1 ? "+" + std::to_string(value) : std::to_string(value);
}

std::string FormatMultiplierValue(float multiplier) {
  return FormatNumber(multiplier, "0.##");
}

std::string ColorMultiplierText(std::string_view text) {
  // The text goes between the tags unchanged, so tags inside it are passed on as well.
  return "<color=" + std::string(MultiplierNumberColorHex) + ">" + std::string(text) + "</color>";
}

std::string FormatSignedMultiplierText(float value) {
  const std::string number = FormatMultiplierValue(value);
  // Unlike FormatSignedDelta, zero takes a plus sign here. The unit is added before colouring, so
  // it shares the number's colour.
  return ColorMultiplierText((value >= 0 ? "+" + number : number) + "倍");
}

std::string FormatTotalMultiplierText(float value) {
  return ColorMultiplierText("X" + FormatMultiplierValue(value));
}

std::string GetProtocolChipSeriesColorHex(PlantV3ProtocolChipSeries series) {
  switch (series) {
    case PlantV3ProtocolChipSeries::Natural:
      return "#75F593";
    case PlantV3ProtocolChipSeries::Precision:
      return "#6BD9FF";
    case PlantV3ProtocolChipSeries::Extreme:
      return "#FF7A7A";
    default:
      // No colour for other series; ColorProtocolChipName tests for this and leaves out the tag
      // instead of writing one without a value.
      return {};
  }
}

std::string ColorProtocolChipName(std::string_view text, PlantV3ProtocolChipSeries series) {
  const std::string color = GetProtocolChipSeriesColorHex(series);
  if (color.empty()) return std::string(text);
  return "<color=" + color + ">" + std::string(text) + "</color>";
}

std::string ColorProtocolChipName(const PlantV3ProtocolChipDefinition* definition) {
  // The null test comes first, as both the name and the series are read through the pointer.
  return definition ? ColorProtocolChipName(definition->Name, definition->Series) : std::string();
}

// These lie close to the hex colours of the chip series but are written out separately: #75F593 is
// about 0.46, 0.96, 0.58. A change to one set has to be repeated in the other if they are to go on
// matching.
Color GetTraitAccentColor(TraitType trait) {
  switch (trait) {
    case TraitType::Natural:
      return {0.46f, 0.96f, 0.58f, 1};
    case TraitType::Precision:
      return {0.42f, 0.86f, 1.0f, 1};
    case TraitType::Extreme:
      return {1.0f, 0.48f, 0.48f, 1};
    default:
      return {0.84f, 0.86f, 0.9f, 1};
  }
}

}  // namespace sprout::PlantV3LabelHelper
