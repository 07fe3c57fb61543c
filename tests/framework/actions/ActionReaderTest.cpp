/*
 * Reads texts of bracketed actions such as [A:1,[B:2]] and checks how they are cut up, which type
 * an argument gets and how it is fetched by position or by key. Action and Nested build the texts
 * for the readers. A malformed argument shows as std::invalid_argument, a missing one as the
 * caller's default.
 */
#include <regex>
#include <utility>

#include <gmock/gmock.h>

#include "engine/core/Strings.h"
#include "framework/actions/ActionReader.h"

namespace sprout {
namespace {

using testing::ElementsAre;

ActionParser Action(const std::string& arguments) {
  return ActionReader::ReadActionParser("[A:" + arguments + "]").value();
}

std::string Nested(int depth) {
  return depth == 0 ? "1" : "[A:" + Nested(depth - 1) + "]";
}

TEST(ActionReader, CutsATextIntoActionsAndArguments) {
  // An empty piece between commas is an argument, but a trailing comma adds none, and an action
  // left open is dropped. Text before a nested action is lost; text after it survives at the end
  // of the list but not before a comma.
  const std::pair<const char*, const char*> cases[] = {
      {"no actions", ""},
      {"abc[A:1]def[B:2,3][][C]]", "A :  1 [num:1]|B :  2 3 [num:2]|C :  [num:0]"},
      {"[A:1][B:[C]", "A :  1 [num:1]"},
      {"[A:1,2,]", "A :  1 2 [num:2]"},
      {"[A:,1,,b:c]", "A :   1  b:c [num:4]"},
      {"[A:[B:a,b],c]", "A :  B :  a b [num:2] c [num:2]"},
      {"[A:w[B]x]", "A :  B :  [num:0] x [num:2]"},
      {"[A:[B]x,3]", "A :  B :  [num:0] 3 [num:2]"},
      {"[A:[],1]", "A :   :  [num:0] 1 [num:2]"},
      {"[[x:1]:2]", "[x :  1]:2 [num:1]"},
  };
  for (const auto& [text, expected] : cases) {
    std::vector<std::string> actions;
    for (const ActionParser& action : ActionReader::ReadActionParsers(text)) {
      actions.push_back(action.ToString());
    }
    EXPECT_EQ(Join(actions, "|"), expected);
  }
  EXPECT_EQ(ActionReader::ReadActionParser("[][A]"), std::nullopt);
  EXPECT_EQ(ActionParser("A").ActionStrArg(), std::nullopt);
  EXPECT_EQ(ActionParser("A:").ActionStrArg(), "");
  // With false the arguments are left unparsed, so the lone minus, which would otherwise throw,
  // goes unnoticed.
  EXPECT_EQ(ActionReader::ReadActionParser("[A:-]", false)->Count(), 0);
}

TEST(ActionReader, AnArgumentsTypeComesFromItsPrefixOrItsLook) {
  // The prefix decides over the look: 123 stays a text here and 2e3 becomes a float, though a bare
  // 1e3 is a text. An unknown prefix such as #x is part of the text.
  EXPECT_THAT(Action("#s123,#i 42,#f2e3,#bTRUE,#s,#x5").ActionArgs, ElementsAre("123", 42, 2000.f, true, "", "#x5"));
  EXPECT_THAT(Action("007,-3,.5,-.5,fAlse,金币").ActionArgs, ElementsAre(7, -3, 0.5f, -0.5f, false, "金币"));
  for (const char* text : {"1.", "1.2.3", "1-2", "--1", "+1", "1e3", " 1", ".", "-.", " true"}) {
    EXPECT_THAT(Action(text).ActionArgs, ElementsAre(text));
  }
}

// The scan must agree with the definition by regular expressions on every short text.
TEST(ActionReader, TheLookOfANumberIsThatOfItsPatterns) {
  const std::regex otherCharacter("[^0-9.-]");
  const std::regex twoPoints("[0-9]*[.][0-9]*[.][0-9]*");
  const std::regex twoMinuses("[0-9]*[-][0-9]*[-][0-9]*");
  const std::regex number("(^([-]|[.]|[-.]|[0-9])[0-9]*[.]*[0-9]+$)|(^([-]|[0-9])[0-9]*$)");
  const auto looksLikeANumber = [&](const std::string& text) {
    for (const std::regex* excluding : {&otherCharacter, &twoPoints, &twoMinuses}) {
      if (std::regex_search(text, *excluding)) return false;
    }
    return std::regex_search(text, number);
  };

  std::vector<std::string> texts{""};
  // Each round extends the texts of the round before, which begin and end hold fast while the
  // vector grows. The four characters stand for a digit, the point, the minus and anything else;
  // lengths 0 to 6 make 5461 texts.
  for (size_t begin = 0, end = 1; texts.back().size() < 6; begin = std::exchange(end, texts.size())) {
    for (size_t shorter = begin; shorter < end; ++shorter) {
      for (const char character : std::string_view("7.-x")) {
        texts.push_back(texts[shorter] + character);
      }
    }
  }
  for (const std::string& text : texts) {
    EXPECT_EQ(ActionParser::IsAllNumber(text), looksLikeANumber(text)) << '"' << text << '"';
  }
}

TEST(ActionReader, AMalformedArgumentFailsTheWholeText) {
  // A lone minus looks like a number but has no value, and 2147483648 is one more than a 32-bit
  // int holds.
  for (const char* text : {"-", "#", "2147483648", "#i1.5", "#f", "#b1", "[B:-]"}) {
    EXPECT_THROW(Action(text), std::invalid_argument) << text;
  }
  EXPECT_THROW(ActionParser::CreateAction("A", "1,[B", true), std::invalid_argument);
  EXPECT_NO_THROW(ActionReader::ReadActionParser(Nested(ActionParser::MaxDepth)));
  EXPECT_THROW(ActionReader::ReadActionParser(Nested(ActionParser::MaxDepth + 1)), std::invalid_argument);
}

TEST(ActionReader, ReadingByPositionConvertsOrGivesTheDefault) {
  const ActionParser action = Action("2.5,3.5,true,hello,#s 12,#f3e9,[B:7]");
  std::vector<int> numbers;
  for (int index = -1; index <= action.Count(); ++index) {
    numbers.push_back(action.GetInt(index, -9));
  }
  // Halves go to the even number, 2.5 to 2 and 3.5 to 4. The text 12 converts despite its leading
  // space, while 3e9 is too big for an int. Positions -1 and Count() give the default.
  EXPECT_THAT(numbers, ElementsAre(-9, 2, 4, 1, -9, 12, -9, -9, -9));
  EXPECT_EQ(action.GetString(2), "True");
  EXPECT_EQ(action.GetFloat(2), 1);
  EXPECT_TRUE(action.GetBool(0));
  EXPECT_FALSE(action.GetBool(4));
  EXPECT_EQ(action.Get(6, ActionParser("none")).GetInt(0), 7);
}

TEST(ActionReader, ReadingByKeyTakesTheLastPiece) {
  const ActionParser action = Action(" hp = #i12 ,name=rose,flag,=x,,hp=#s7,rate=1.5,on=1");
  EXPECT_THAT(action.GetAllKeys(), ElementsAre("hp", "name", "flag", "=x", "rate", "on"));
  // The last hp gives the value, but the key keeps the place of the first.
  EXPECT_EQ(action.GetInt("hp"), 7);
  EXPECT_EQ(action.GetFloat("rate"), 1.5f);
  // By key, 1.5 is not rounded to an int and 1 is no bool, although numbers convert by position.
  EXPECT_EQ(action.GetInt("rate", -9), -9);
  EXPECT_FALSE(action.GetBool("on"));
  EXPECT_EQ(action.GetString("flag", "none"), "none");
  EXPECT_TRUE(action.ContainsKey("flag"));
  EXPECT_FALSE(action.ContainsKey("Name"));
}

}  // namespace
}  // namespace sprout
