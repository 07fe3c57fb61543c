/*
 * Lays out labels in boxes of known size and compares lines, widths and positions with sums made
 * from the fixed measures of the test font. Many checks query a label directly after changing it,
 * without running a frame. Others run frames to see how the mesh, the surrounding layout and the
 * counters in TextStats respond.
 */
#include <random>

#include "engine/assets/Packages.h"
#include "engine/core/Utf.h"
#include "engine/text/Label.h"
#include "engine/text/TextStats.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/LineLayout.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using Lines = std::vector<std::string>;

// At size 40 a Chinese character is 40 wide, a line 44 high, and baselines are 56 apart.
class LabelTest : public EngineTest {
 protected:
  LabelTest() { _canvas->AddComponent<Canvas>(); }

  Ref<Label> Make(std::string_view text, Vec2 size) const {
    const Ref<Node> node = Node::Create("Label", _canvas);
    node->SetSize(size);
    const Ref<Label> label = node->AddComponent<Label>();
    label->SetFontSize(40);
    label->SetText(text);
    return label;
  }

  // Rebuilds each line from its drawn characters, so spaces are missing from the result, while a
  // line without characters stays as an empty string.
  static Lines ShownLines(Ref<Label> label) {
    Lines lines(label->Lines().size());
    for (const PlacedCharacter& character : label->Characters()) {
      if (character.IsDrawn()) AppendUtf8(lines.at(character.Line), character.Code);
    }
    return lines;
  }

  Ref<Node> _canvas = Node::Create("Canvas");
};

TEST_F(LabelTest, BreaksLinesAsChineseTypesettingDoes) {
  // Four characters fit into 160. A comma may not begin a line, so it takes the character before
  // it along, and an opening bracket may not end one. A number stays with its unit, but digits too
  // long for any line are broken where the line is full.
  const std::pair<std::string_view, Lines> cases[] = {
      {"一二三四五六", {"一二三四", "五六"}},
      {"一二三四，五六", {"一二三", "四，五六"}},
      {"一二三（四）五", {"一二三", "（四）五"}},
      {"一二三“四五”", {"一二三", "“四五”"}},
      {"一二三12.99万", {"一二三", "12.99万"}},
      {"一二 sprout lab", {"一二", "sprout", "lab"}},
      {"一二三四    五", {"一二三四", "五"}},
      {"一二三<b>四</b><color=red>。</color>", {"一二三", "四。"}},
      {"一二<nobr>三四五</nobr>", {"一二", "三四五"}},
      {"<nobr>一二</nobr><nobr>三四五</nobr>", {"一二", "三四五"}},
      {"0123456789", {"0123456", "789"}},
      {"一\r\n\n二\n", {"一", "", "二", ""}},
      {"", {""}},
  };
  for (const auto& [text, lines] : cases) {
    EXPECT_EQ(ShownLines(Make(text, {160, 500})), lines) << text;
  }
}

TEST_F(LabelTest, TabsLineColumnsUpAtStopsFourEmsApart) {
  // At size 40 the stops are 160 apart: a first column of one or two characters ends before the first stop, and one
  // of five before the second.
  const Ref<Label> label = Make("一\t甲\n一二\t乙\n一二三四五\t\t丙", {1000, 500});
  label->SetAlign(Align::TopLeft);
  std::vector<float> columns;
  for (const PlacedCharacter& character : label->Characters()) {
    if (character.Code == U'甲' || character.Code == U'乙' || character.Code == U'丙')
      columns.push_back(character.Pen.x);
  }
  ASSERT_EQ(columns.size(), 3u);
  EXPECT_FLOAT_EQ(columns[1] - columns[0], 0);
  // Five characters end at 200, so two tabs lead to 320 and then 480, two stops beyond the 160 of
  // the other rows.
  EXPECT_FLOAT_EQ(columns[2] - columns[0], 2 * 160);
  EXPECT_FLOAT_EQ(label->Lines()[0].Box.Width(), 160 + 40);
}

TEST_F(LabelTest, MeasuresAtOnceEvenWhenInactive) {
  _canvas->SetActive(false);
  const Ref<Label> label = Make("一二三四五六", {170, 50});
  // The preferred width ignores the box: six characters of 40 on one line.
  EXPECT_FLOAT_EQ(label->PreferredWidth(), 240);
  // The height does depend on the box's width: 170 holds four characters, so there are two lines,
  // 56 + 44 = 100.
  EXPECT_FLOAT_EQ(label->PreferredHeight(), 100);
  EXPECT_TRUE(label->Overflows());
  EXPECT_FLOAT_EQ(label->Measure("一<size=80>二").x, 120);
  // A width of 40 puts each character on its own line: 2 * 56 + 44 = 156.
  EXPECT_FLOAT_EQ(label->Measure("一二三", 40).y, 156);

  label->SetLetterSpacing(0.1f);
  label->SetPadding({10, 10, 10, 10});
  // Spacing is 0.1 of the size and lies only between characters: 240 + 5 * 4 + 20 of padding =
  // 280.
  EXPECT_FLOAT_EQ(label->PreferredWidth(), 280);
  label->GetNode().SetSize({label->PreferredWidth(), 64});
  EXPECT_FALSE(label->Overflows());

  label->GetNode().SetSize({400, 200});
  label->SetAlign(Align::BottomRight);
  // The origin is the middle of the box. Its right edge at 200 less 10 of padding gives 190, and
  // the text is 260 wide, so it begins at -70.
  EXPECT_NEAR(glm::distance(label->TextBounds().Min, Vec2(-70, -90)), 0, 0.01f);
  EXPECT_NEAR(glm::distance(label->TextBounds().Max, Vec2(190, -46)), 0, 0.01f);
}

TEST_F(LabelTest, ShrinksNoFurtherThanItMustOrMay) {
  const Ref<Label> label = Make("一二三四五", {150, 50});
  label->SetMinFontSize(24);
  // One line of five characters fits into 150 at size 30. Two lines would have to shrink to 20 to
  // fit the height of 50.
  EXPECT_NEAR(label->FittedFontSize(), 30, 0.1f);
  EXPECT_FALSE(label->Overflows());

  label->SetText("一二");
  EXPECT_EQ(label->FittedFontSize(), 40);

  label->SetText("一二三四五六七八");
  EXPECT_FLOAT_EQ(label->FittedFontSize(), 24);
  // At 24 six characters fit on a line, and the two lines are 60 high in a box of 50.
  EXPECT_TRUE(label->Overflows());

  label->GetNode().SetSize({150, 500});
  label->SetText("123456789");
  // There is height enough for a second line, but the size is reduced before a number is broken.
  EXPECT_EQ(ShownLines(label), Lines{"123456789"});
}

TEST_F(LabelTest, EndsWithAnEllipsisWhereTextIsLost) {
  // Two lines take 100 of the 110 and a third would need 156. An empty third line loses nothing
  // and so gets no ellipsis. Without wrapping, each line is cut by itself.
  const std::tuple<std::string_view, bool, Lines> cases[] = {
      {"一二三四五六七八", true, {"一二三四", "五六七八"}},
      {"一二三四五六七八九", true, {"一二三四", "五六七…"}},
      {"一\n二\n三", true, {"一", "二…"}},
      {"一\n二\n", true, {"一", "二"}},
      {"一二三四五\n六", false, {"一二三…", "六"}},
  };
  for (const auto& [text, wrap, lines] : cases) {
    const Ref<Label> label = Make(text, {160, 110});
    label->SetWrap(wrap);
    label->SetOverflow(TextOverflow::Ellipsis);
    EXPECT_EQ(ShownLines(label), lines) << text;
    EXPECT_LE(label->TextBounds().Width(), 160.1f);
  }
}

TEST_F(LabelTest, FallsBackOnAnotherFontAndCountsWhatNoneHas) {
  const Ref<Label> label = Make("芽龘\u200D<sprite name=gold>", {500, 50});
  label->SetFont(LoadResource<Font>("Fonts/TitleFont"));
  EXPECT_NE(label->Characters()[0].Face, label->Characters()[1].Face);
  // The joiner U+200D is character 2: it takes up an index but is not reported as missing, so the
  // picture is character 3.
  EXPECT_TRUE(label->Characters()[3].Picture);
  EXPECT_THAT(TextStats::Get().MissingGlyphs, testing::IsEmpty());

  label->SetText("\U0001F331\U0001F331<sprite name=nothing>");
  RunFrames();
  EXPECT_EQ(TextStats::Get().MissingGlyphs.size(), 2);
}

TEST_F(LabelTest, LiteralTextKeepsItsTags) {
  const Ref<Label> label = Make("<b>名</b>", {500, 50});
  EXPECT_EQ(label->CharacterCount(), 1);
  label->SetLiteral(true);
  // Three characters for the opening tag, one for the name and four for the closing tag.
  EXPECT_EQ(label->CharacterCount(), 8);
  EXPECT_EQ(label->PlainText(), "<b>名</b>");
}

TEST_F(LabelTest, RevealingPosingAndColouringLayNothingOutAgain) {
  const Ref<Label> label = Make("一 <b>二</b>三", {500, 50});
  label->SetOutline(0.1f, Color::Black());
  RunFrames();
  const int64_t layouts = TextStats::Get().Layouts;
  const auto quads = [&] { return label->CurrentMesh().VertexCount() / 4; };
  // Three characters are drawn, as the space has no quad, and each has one quad for its face and
  // one for its outline.
  EXPECT_EQ(quads(), 6);
  const Vec2 restingCorner = label->CurrentMesh().Vertices()[0].Position;

  label->SetVisibleLimit(3);
  label->SetCharacterPose(0, {.Offset = {0, 30}, .Alpha = 0.25f});
  // An index beyond the text must do no harm.
  label->SetCharacterPose(99, {});
  label->SetColor(Color::Black());
  // Setting the same text again must not cause a new layout either.
  label->SetText("一 <b>二</b>三");
  label->GetNode().SetAnchoredPosition({10, 10});
  RunFrames();
  // The limit of 3 counts the space, so two drawn characters remain with two quads each.
  EXPECT_EQ(quads(), 4);
  const Vertex outline = label->CurrentMesh().Vertices()[0];
  EXPECT_FLOAT_EQ(outline.Position.y, restingCorner.y + 30);
  EXPECT_EQ(outline.Color.a, 0.25f);
  // CharacterQuad includes the pose, while Ink keeps the position from the layout.
  EXPECT_FLOAT_EQ(label->CharacterQuad(0)[0].y, label->Characters()[0].Ink.Min.y + 30);
  EXPECT_EQ(TextStats::Get().Layouts, layouts);
}

TEST_F(LabelTest, ANewTextResizesItsGroupInTheSameFrame) {
  const Ref<Node> bubble = Node::Create("Bubble", _canvas);
  const Ref<ColumnLayout> column = bubble->AddComponent<ColumnLayout>();
  column->SetControlsSize(true, true);
  column->SetPadding({20, 10, 20, 10});
  const Ref<FitToContent> fitter = bubble->AddComponent<FitToContent>();
  fitter->SetFits(true, true);
  fitter->SetMaxWidth(200);
  const Ref<Label> label = Make("一二", {});
  label->GetNode().SetParent(bubble);
  RunFrames();
  // Two characters and the padding: 80 + 40 by 44 + 20.
  EXPECT_NEAR(glm::distance(bubble->Size(), Vec2(120, 64)), 0, 0.01f);

  label->SetText("一二三四五");
  RunFrames();
  // Five characters would need 240, so the maximum of 200 applies. That leaves 160 inside, which
  // gives two lines and a height of 100 + 20.
  EXPECT_NEAR(glm::distance(bubble->Size(), Vec2(200, 120)), 0, 0.01f);
  EXPECT_FALSE(label->Overflows());
}

TEST_F(LabelTest, SurvivesAnyBytesInAnyRectangle) {
  const std::string_view pieces[] = {
      "<",  ">",  "<size=1e30>", "<voffset=-9em>", "</size>", "\xF0\x9F",          "\xFF", "\n",
      "字", "。", " ",           {"\0", 1},        "W",       "<sprite name=gold>"};
  // The default seed is fixed, so a failing text can be produced again.
  std::minstd_rand random;
  const Ref<Label> label = Make("", {});
  label->SetOverflow(TextOverflow::Ellipsis);
  for (int round = 0; round < 500; ++round) {
    std::string text;
    while (random() % 12 != 0) {
      text += pieces[random() % std::size(pieces)];
    }
    label->SetText(text);
    label->SetWrap(random() % 2);
    label->SetMinFontSize(float(random() % 2 * 20));
    // Subtracting 20 yields negative widths and heights as well.
    label->GetNode().SetSize(Vec2(random() % 200, random() % 200) - 20.0f);
    for (const Vertex& vertex : label->CurrentMesh().Vertices()) {
      // An infinite or undefined coordinate makes the sum so too, which is why one test covers
      // both.
      ASSERT_TRUE(std::isfinite(vertex.Position.x + vertex.Position.y)) << text;
    }
  }
}

}  // namespace
}  // namespace sprout
