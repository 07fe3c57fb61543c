/*
 * Checks a radar chart and its labels, which share one node that is built afresh for each test.
 * Scaling, blending and animation are compared as numbers, the mesh by its vertex count and the
 * labels by count, text and alignment. A new value reaches a label's text by itself, whereas a new
 * number of axes is followed here by a call that rebuilds the labels.
 */
#include "support/Content.h"
#include "support/EngineTest.h"
#include "ui/widgets/radar/RadarChartLabels.h"

namespace sprout {
namespace {

class RadarChartTest : public EngineTest {
 protected:
  const Ref<Node> node = BuildNodes("<RadarChartGraphic><RadarChartLabels/></RadarChartGraphic>");
  const Ref<RadarChartGraphic> chart = node->GetComponent<RadarChartGraphic>();
  const Ref<RadarChartLabels> labels = node->GetComponent<RadarChartLabels>();
};

TEST_F(RadarChartTest, ValuesAboveTheReferenceUseTheOuterBand) {
  // Up to the reference a value fills the inner 0.95, so 50 of 100 gives 0.475. Above it the way
  // to 100 fills the last 0.05: 90 over 80 is halfway, 0.975.
  const struct {
    float Reference, Value, Share;
  } cases[] = {{100, 100, 0.95f}, {100, 50, 0.475f}, {80, 90, 0.975f}, {80, -5, 0}, {100, 120, 1}, {0, 30, 0.3f}};
  for (const auto& [reference, value, share] : cases) {
    const RadarDimension axis{.referenceValue = reference, .value = value};
    EXPECT_FLOAT_EQ(axis.GetNormalizedDisplayValue(0.95f), share) << reference << " " << value;
  }
}

TEST_F(RadarChartTest, EachBlendModeGivesItsChannel) {
  const float expected[] = {0.75f, 0.1875f, 0.8125f, 0.375f, 0.375f, 1, 0.5f};
  for (int mode = 0; mode < std::ssize(expected); ++mode) {
    EXPECT_FLOAT_EQ(ColorBlendUtils::Blend(ColorBlendMode(mode), {0.25f}, {0.75f}, 2).r, expected[mode]) << mode;
  }
}

TEST_F(RadarChartTest, AnAnimationOvershootsLandsAndStaysPausedAfterDisabling) {
  chart->SetValueAnimated(0, 80, 1, Ease::OutBack);
  RunSeconds(0.6);
  EXPECT_GT(chart->GetValue(0), 80);
  RunSeconds(0.5);
  EXPECT_EQ(labels->GetLabel(0)->Text(), "维度1: 80");

  chart->SetValueAnimated(0, 0, 1);
  // Enabling again does not resume the way to 0, so two seconds later the value is still 80.
  chart->SetEnabled(false);
  chart->SetEnabled(true);
  RunSeconds(2);
  EXPECT_EQ(chart->GetValue(0), 80);
  std::vector<float> seen;
  chart->OnDataChanged.Add([&] { seen.push_back(chart->GetValue(0)); });
  // The halted animation is first finished on its target and reported, hence the 0 before the 10.
  chart->SetValue(0, 10);
  EXPECT_THAT(seen, testing::ElementsAre(0, 10));

  ExpectWarning("[RadarChart] 索引越界: 7，有效范围: 0~4");
  chart->SetValue(7, 1);
}

TEST_F(RadarChartTest, TheMeshAndTheLabelsFollowTheNumberOfAxes) {
  const Align expected[] = {Align::Bottom, Align::Left, Align::Top, Align::Top, Align::Right};
  for (int index = 0; index < 5; ++index) {
    EXPECT_EQ(labels->GetLabel(index)->GetAlign(), expected[index]);
  }
  // Asking for 2 gives 3 axes and 200 vertices; asking for 12 gives 10 axes and 662.
  for (const auto& [asked, axes] : {std::pair{2, 3}, {12, 10}}) {
    chart->SetDimensionCount(asked);
    labels->RebuildLabels();
    EXPECT_EQ(node->ChildCount(), axes);
    // Two fans; and for each axis five lines of the grid, a spoke and two outlines.
    EXPECT_EQ(chart->CurrentMesh().VertexCount(), 2 * (axes + 1) + axes * 8 * 8);
  }
  labels->ClearAllLabels();
  EXPECT_EQ(node->ChildCount(), 0);
}

}  // namespace

}  // namespace sprout
