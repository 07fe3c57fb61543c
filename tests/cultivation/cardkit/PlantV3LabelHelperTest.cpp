/*
 * Checks the words, number texts and colours shown for plants, cards and protocols. The helpers
 * are plain functions without state, so no fixture is needed: the tests call them with values,
 * often from a table, and compare the results. Values outside an enumeration are included because
 * they must give a fallback word as well.
 */
#include <gtest/gtest.h>

#include "cultivation/cardkit/PlantV3LabelHelper.h"

namespace sprout {
namespace {

namespace Labels = PlantV3LabelHelper;

TEST(PlantV3LabelHelperTest, PhasesAreNamedWithTheirProtocol) {
  // The protocol counts only in the Protocol phase: Maturity with Extreme still reads as
  // preparation. Protocol without a choice has a general text of its own, and the unknown phase 42
  // reads like Idle.
  const std::tuple<PlantV3Phase, ProtocolType, std::string_view> cases[] = {
      {PlantV3Phase::Seedling, ProtocolType::Natural, "P1 育苗"},
      {PlantV3Phase::Growth, ProtocolType::None, "P2 生长"},
      {PlantV3Phase::Maturity, ProtocolType::Extreme, "P3 准备"},
      {PlantV3Phase::Protocol, ProtocolType::Natural, "P3 自然协议"},
      {PlantV3Phase::Protocol, ProtocolType::Precision, "P3 精密协议"},
      {PlantV3Phase::Protocol, ProtocolType::Extreme, "P3 极限协议"},
      {PlantV3Phase::Protocol, ProtocolType::None, "P3 协议中"},
      {PlantV3Phase::Settlement, ProtocolType::None, "结算"},
      {PlantV3Phase::Submit, ProtocolType::None, "提交"},
      {PlantV3Phase::Idle, ProtocolType::Natural, "空闲"},
      {PlantV3Phase(42), ProtocolType::None, "空闲"},
  };
  for (const auto& [phase, protocol, label] : cases)
    EXPECT_EQ(Labels::GetPhaseLabel(phase, protocol), label);
}

TEST(PlantV3LabelHelperTest, EnumerationsHaveTheirWordsAndAFallback) {
  EXPECT_EQ(Labels::GetTraitLabel(TraitType::Precision), "精密");
  EXPECT_EQ(Labels::GetTraitLabel(TraitType::None), "无");
  EXPECT_EQ(Labels::GetProtocolLabel(ProtocolType::Extreme), "极限");
  EXPECT_EQ(Labels::GetProtocolLabel(ProtocolType::None), "未选择");
  EXPECT_EQ(Labels::GetSuitLabel(CardSuit::Wild), "野");
  // A number that is no suit gives the general word for a card.
  EXPECT_EQ(Labels::GetSuitLabel(CardSuit(7)), "牌");
  EXPECT_EQ(Labels::GetNaturalPredictionLabel(NaturalPrediction::Equal), "相等");
  EXPECT_EQ(Labels::GetNaturalPredictionLabel(NaturalPrediction::None), "未选择");
  // Indices 0 to 2 name root, leaf and fruit; those outside, on either side, share one general
  // word.
  const std::pair<int, std::string_view> dims[] = {{0, "根"}, {1, "叶"}, {2, "果"}, {3, "属性"}, {-1, "属性"}};
  for (const auto& [index, label] : dims)
    EXPECT_EQ(Labels::GetSettlementDimLabel(index), label);
  EXPECT_EQ(Labels::GetExtraLabel("双倍"), "双倍");
  // A text of nothing but white space counts as empty.
  EXPECT_EQ(Labels::GetExtraLabel(" \t"), "无");
  EXPECT_EQ(Labels::GetExtraLabel(""), "无");
}

TEST(PlantV3LabelHelperTest, NumbersAreSignedAndMultipliersColoured) {
  EXPECT_EQ(Labels::FormatSignedDelta(5), "+5");
  // Zero takes no sign here, whereas the signed multiplier below writes it as +0.
  EXPECT_EQ(Labels::FormatSignedDelta(0), "0");
  EXPECT_EQ(Labels::FormatSignedDelta(-3), "-3");
  // At most two decimals are kept and trailing zeros dropped: 1.256 gives 1.26, and 2 gives 2
  // rather than 2.00.
  const std::pair<float, std::string_view> values[] = {{1.5f, "1.5"}, {2, "2"}, {1.256f, "1.26"}, {-0.5f, "-0.5"}};
  for (const auto& [value, text] : values)
    EXPECT_EQ(Labels::FormatMultiplierValue(value), text);
  EXPECT_EQ(Labels::FormatSignedMultiplierText(0), "<color=#FFE8A8>+0倍</color>");
  EXPECT_EQ(Labels::FormatSignedMultiplierText(-0.5f), "<color=#FFE8A8>-0.5倍</color>");
  // A total is marked with X in front and has neither the sign nor the unit of a signed
  // multiplier.
  EXPECT_EQ(Labels::FormatTotalMultiplierText(3), "<color=#FFE8A8>X3</color>");
}

TEST(PlantV3LabelHelperTest, ChipNamesTakeTheColourOfTheirSeries) {
  EXPECT_EQ(Labels::ColorProtocolChipName("稳根", PlantV3ProtocolChipSeries::Natural), "<color=#75F593>稳根</color>");
  EXPECT_EQ(Labels::ColorProtocolChipName("精算", PlantV3ProtocolChipSeries::Precision), "<color=#6BD9FF>精算</color>");
  // The common series has no colour, so the name comes back without tags around it.
  EXPECT_EQ(Labels::ColorProtocolChipName("通用", PlantV3ProtocolChipSeries::Common), "通用");
  PlantV3ProtocolChipDefinition chip{.Name = "引信", .Series = PlantV3ProtocolChipSeries::Extreme};
  EXPECT_EQ(Labels::ColorProtocolChipName(&chip), "<color=#FF7A7A>引信</color>");
  // The overload for a definition takes its name and series from the chip, and accepts null as no
  // chip, with an empty text.
  EXPECT_EQ(Labels::ColorProtocolChipName(nullptr), "");
  EXPECT_EQ(Labels::GetTraitAccentColor(TraitType::None), (Color{0.84f, 0.86f, 0.9f, 1}));
}

}  // namespace
}  // namespace sprout
