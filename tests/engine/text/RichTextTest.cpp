/*
 * Runs marked-up strings through StripTags and ParseText and checks which text is left to show and
 * how each character is styled. EscapeTags has to bring a name through both of them unchanged.
 */
#include "engine/text/RichText.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using RichTextTest = EngineTest;

TEST_F(RichTextTest, KnownTagsVanishAndEverythingElseIsShown) {
  // A tag whose value cannot be read stays visible as typed, but a closing tag with nothing to
  // close vanishes. In the last row FF and both bytes of the cut-off sequence each become one
  // U+FFFD.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"金币 <sprite name=gold> <b><color=#00FF00>+ 5</color></b>", "金币  + 5"},
      {"<color=White>a</COLOR><color=\"red\">b", "ab"},
      {"</b></color></size>a", "a"},
      {"1 < 2 > 0", "1 < 2 > 0"},
      {"用法: gmfont <大小>", "用法: gmfont <大小>"},
      {"<color=mauvish>a<color=#12>b<color>c", "<color=mauvish>a<color=#12>b<color>c"},
      {"<size=big><size=NaN><size=>", "<size=big><size=NaN><size=>"},
      {"<<b>a<b", "<a<b"},
      {"<nobr>小幅<b>波动</b></nobr>", "小幅波动"},
      {"a\xFF<b>\xE6\xA4", "a\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& [text, plain] : cases) {
    EXPECT_EQ(StripTags(text), plain) << text;
  }
}

TEST_F(RichTextTest, TagsNest) {
  // A percentage counts from the base size 40 and not from the enclosing 20, so b is 60. An em is
  // the current size, so c rises by 0.5 * 20 = 10.
  const auto parsed = ParseText(
      "<size=20>a<size=150%>b</size><voffset=0.5em>c</voffset></size><size=-8><b>d</b></size>"
      "<color=#FF000080>e<color=#00F>f</color>g</color>h",
      Markup::Rich, 40);
  const auto all = [&](auto member) {
    std::vector<std::decay_t<decltype(parsed[0].*member)>> values;
    for (const StyledCharacter& character : parsed) {
      values.push_back(character.*member);
    }
    return values;
  };
  using testing::ElementsAre;
  EXPECT_THAT(all(&StyledCharacter::Size), ElementsAre(20, 60, 20, 32, 40, 40, 40, 40));
  EXPECT_THAT(all(&StyledCharacter::Rise), ElementsAre(0, 0, 10, 0, 0, 0, 0, 0));
  EXPECT_THAT(all(&StyledCharacter::Bold), ElementsAre(0, 0, 0, 1, 0, 0, 0, 0));
  EXPECT_NEAR(parsed[4].Tint->a, 0.5f, 0.01f);
  EXPECT_EQ(parsed[5].Tint, Color::FromHex(0x0000FF));
  EXPECT_EQ(parsed[6].Tint, parsed[4].Tint);
  EXPECT_FALSE(parsed[7].Tint);
}

TEST_F(RichTextTest, AnEscapedNameCannotStyleAnything) {
  // The text goes on with b>, so an unescaped < at the end of a name would join it to form a bold
  // tag.
  for (const std::string name : {"<size=900>大", "</color>", "<lt>", "a<sprite name=gold", "<"}) {
    const std::string text = "<color=red>" + EscapeTags(name) + "b></color>";
    EXPECT_EQ(StripTags(text), name + "b>");
    for (const StyledCharacter& character : ParseText(text, Markup::Rich, 30)) {
      EXPECT_TRUE(character.Tint && character.Size == 30) << name;
    }
  }
}

}  // namespace
}  // namespace sprout
