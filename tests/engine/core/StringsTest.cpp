/*
 * Checks conversion between UTF-8, UTF-16 and UTF-32, then the string helpers built for such text,
 * with characters of one to four bytes so that byte counts and character counts differ.
 */
#include <gmock/gmock.h>

#include "engine/core/Strings.h"
#include "engine/core/Utf.h"

namespace sprout {
namespace {

using testing::ElementsAre;

TEST(Utf, ConvertsBetweenEncodings) {
  const std::string text = "aé芽🌱";
  EXPECT_EQ(ToUtf16(text), u"aé芽🌱");
  EXPECT_EQ(ToUtf8(ToUtf16(text)), text);
  EXPECT_EQ(ToUtf8(ToUtf32(text)), text);
  // The last character takes two UTF-16 units, so the length is 1 + 1 + 1 + 2 = 5. A prefix of 4
  // would cut that pair in half and leaves it out.
  EXPECT_EQ(Utf16Length(text), 5u);
  EXPECT_EQ(Utf16Prefix(text, 4), "aé芽");
  EXPECT_EQ(PreviousUtf8(text, text.size()), 6u);
}

TEST(Utf, DamagedTextReadsAsReplacementCharacters) {
  // In order: a lone continuation byte, an overlong form, a cut-off sequence, an encoded surrogate
  // and a value above U+10FFFF.
  for (const char* text : {"\x80", "\xC0\xAF", "\xE8\x8A", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    EXPECT_FALSE(IsValidUtf8(text));
    EXPECT_THAT(ToUtf32(text), testing::Each(ReplacementCharacter));
  }
  EXPECT_TRUE(IsValidUtf8("\uFFFD"));
  EXPECT_EQ(ToUtf8(std::u16string{0xD83C, u'x'}), "\uFFFDx");
}

TEST(Strings, TrimsSplitsAndReplaces) {
  EXPECT_EQ(Trim("\u3000 萌 芽\u00A0\n"), "萌 芽");
  EXPECT_TRUE(IsBlank("\u3000\t"));
  EXPECT_THAT(Split(",a,,", ','), ElementsAre("", "a", "", ""));
  EXPECT_THAT(SplitAtAny("根，叶;;果", ";，", EmptyPieces::Drop), ElementsAre("根", "叶", "果"));
  // Inserted text is not searched again, or this would never end.
  EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
  EXPECT_TRUE(EndsWithIgnoreCase("Leaf.PNG", ".png"));
  EXPECT_LT(CompareIgnoreCase("apple", "Berry"), 0);
}

TEST(Strings, FormatTextFillsPlaceholdersByPosition) {
  EXPECT_EQ(FormatText("{1}: {0:F1} {{{0}}} {2}", 0.25f, std::string("根"), true), "根: 0.3 {0.25} True");
  EXPECT_EQ(FormatText("{0,3:00}|{1,-2}|", 5, "叶"), " 05|叶 |");
  for (const char* format : {"{1}", "{0", "}", "{}", "{name}", "{0,x}"}) {
    EXPECT_THROW(FormatText(format, 1), std::invalid_argument) << format;
  }
}

}  // namespace
}  // namespace sprout
