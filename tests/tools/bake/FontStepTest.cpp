/*
 * Adds the font step and the glyph checks to a bake and makes sure that a bad font file, or a text
 * that the fonts cannot show, is reported with its place.
 */
#include "bake/fonts/FontStep.h"
#include "bake/fonts/GlyphChecks.h"
#include "support/Content.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class FontStepTest : public EngineTest {
 protected:
  FontStepTest() {
    AddFontStep(Content.Plan);
    AddGlyphChecks(Content.Plan);
    Content.Write("fonts/Resources/Fonts/BodyFont.font", "file = SmileySans-Oblique.ttf");
  }

  TestContent Content;
};

TEST_F(FontStepTest, EachMistakeStopsTheBakeAtItsLine) {
  // The character 芽 has a glyph, so only the second label is at fault. The JSON escape is a
  // surrogate pair for the same U+1F331. The last font falls back on itself, and no line is
  // expected for that.
  const std::array<std::string, 4> cases[] = {
      {"layouts/A.xml", "<Node>\n<Label name='A' text='芽'/>\n<Label name='B' text='芽🌱'/></Node>", ":3", "U+1F331"},
      {"layouts/A.xml", "<Node>\n<Label text='&lt;sprite name=coal>'/></Node>", ":2", "coal"},
      {"config/A.json", "{\"a\": \"芽\",\n\"b\": [\"\\ud83c\\udf31\"]}", ":2", "U+1F331"},
      {"fonts/A.font", "# A comment\nfile = Nowhere.ttf", ":2", "Nowhere.ttf"},
      {"fonts/A.font", "file = NotoSansCJK-Bold.ttc\nfamily = Other", ":2", "Other"},
      {"fonts/A.font", "\n\nweight = 7", ":3", "expected"},
      {"fonts/A.font", "file = SmileySans-Oblique.ttf\nfallback = A", ":", "A.font"},
  };
  for (const auto& [file, text, line, detail] : cases) {
    Content.Write(file, text);
    EXPECT_THAT(Content.Bake(), AllOf(HasSubstr(file + line), HasSubstr(detail)));
    // Without this, the mistake would turn up again in the next case and in the clean bake at the
    // end.
    Content.Remove(file);
  }
  EXPECT_EQ(Content.Bake(), "");
}

}  // namespace
}  // namespace sprout
