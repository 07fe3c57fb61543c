/*
 * Fixes the exact behaviour of the JSON reader, writer and nodes, down to the wording of the error
 * messages. The text tests parse and write again, so leniency on input and strict compact output
 * show up side by side. The node tests work on objects and arrays directly and separate the calls
 * that convert, those that fall back to a default and those that throw.
 */
#include <gmock/gmock.h>

#include "framework/json/JsonParser.h"
#include "framework/json/QJsonUtility.h"

namespace sprout {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// The text must not be blank, since ParseJson returns null for that and the result is used
// unchecked.
std::string Rewritten(std::string_view text) {
  return JsonParser::ParseJson(text)->Serialization();
}

TEST(JsonText, BlankTextIsNull) {
  EXPECT_EQ(JsonParser::ParseJson(""), nullptr);
  // Byte order marks count as blank even between other white space.
  EXPECT_EQ(JsonParser::ParseJsonObject(" \uFEFF\r\n\uFEFF\t"), nullptr);
}

TEST(JsonText, IsReadLenientlyAndWrittenCompactly) {
  // A repeated key keeps its first place but takes the last value. In arrays, bare numbers and
  // booleans become text, and 1 x is one token with its inner space. Numbers in objects are
  // normalised: 007 to 7, 1e5 to 100000, while 1.50 keeps its zero. Half of a surrogate pair, like
  // a byte that is not UTF-8, becomes U+FFFD.
  const std::pair<const char*, const char*> cases[] = {
      {"\uFEFF { \"a\" : 1 , \"b\" : [ ] ,\n\"c\":{ } } ", R"({"a":1,"b":[],"c":{}})"},
      {R"({"a":True,"b":Null,"c":False})", R"({"a":true,"b":null,"c":false})"},
      {R"({"a":1,"b":0,"a":2})", R"({"a":2,"b":0})"},
      {R"([5,true,"5",null,1 x ])", R"(["5","true","5",null,"1 x"])"},
      {R"({"a":007,"b":1.50,"c":1e5,"d":-0.0,"e":25e-3})", R"({"a":7,"b":1.50,"c":100000,"d":0.0,"e":0.025})"},
      {R"({"a":18446744073709551615,"b":-3.402823E+38})", R"({"a":18446744073709551615,"b":-3.402823E+38})"},
      {R"({"a":-Infinity,"b":1.234567E-25})", R"({"a":"-Infinity","b":1.234567E-25})"},
      {R"({"a":0.99999999999999999999999999999})", R"({"a":1.0000000000000000000000000000})"},
      {R"(["\/\"\\\b\f\u4e2D文"])", R"(["/\"\\\b\f中文"])"},
      {R"(["\ud83c\udf31","\ud83c\u0041"])", "[\"🌱\",\"\uFFFDA\"]"},
      {"[\"a\nb\x01\",\"\xFF\"]", "[\"a\\nb\x01\",\"\uFFFD\"]"},
  };
  for (const auto& [text, written] : cases) {
    EXPECT_EQ(Rewritten(text), written);
  }
}

TEST(JsonText, EachFaultHasItsMessage) {
  // The number after Index counts from 1 in UTF-16 units: in ["芽🌱"]叶 the 🌱 counts as two, which
  // puts 叶 at 8. For [,] x the message is about the x and not the misplaced comma, so the whole
  // text is split into tokens before its structure is checked.
  const std::pair<const char*, const char*> cases[] = {
      {R"("a")", "Invalid JSON input. root must be object or array: STRING : a"},
      {R"({"a":1,})", "Invalid JSON input. is not Key END_OBJ : "},
      {R"({"a" null})", "Invalid JSON input. is not COLON NULL : "},
      {"[1,]", "Invalid JSON input. is error Value END_ARR : "},
      {R"(["a" 12])", "Invalid JSON input. error end NUMBER : 12"},
      {"{}{}", "Invalid JSON input. trailing tokens after root. index=2, token=START_OBJ : "},
      {R"(["芽🌱"]叶)", "Invalid JSON input : 叶Index: 8"},
      {"[,] x", "Invalid JSON input : xIndex: 5"},
      {R"({"a":12)", "json异常结尾 Invalid JSON input. error end   2"},
      {R"(["萌芽)", "json异常结尾 Invalid JSON input. error end   芽"},
      {"[NULL]", "Invalid JSON input. 'null' is error  3"},
      {"[falsE]", "Invalid JSON input. 'false' is error  6"},
      {R"(["\x"])", "Invalid JSON string escape: \\x Index: 4"},
      {R"(["\u12g4"])", "Invalid JSON unicode escape char: g Index: 7"},
      {R"({"a":1 2})", "Invalid JSON number: 1 2"},
      {R"({"a":1e999})", "Invalid JSON number: 1e999"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { JsonParser::ParseJson(text); }, ThrowsMessage<DataException>(StrEq(message))) << text;
  }
  EXPECT_THAT([] { JsonParser::ParseJsonArray("{}"); },
              ThrowsMessage<DataException>(StrEq("Invalid JSON input. root is not array: START_OBJ : ")));
  // Text that stops right after a complete string ends in out_of_range, unlike a number or string
  // cut short, which gives a DataException.
  EXPECT_THROW(JsonParser::ParseJson(R"({"a":"b")"), std::out_of_range);
  EXPECT_THROW(QJsonUtility::ToObject("[]"), DataException);
}

TEST(JsonText, NestingIsBoundedBothWays) {
  const std::string deepest = std::string(MaxJsonDepth, '[') + std::string(MaxJsonDepth, ']');
  EXPECT_EQ(Rewritten(deepest), deepest);
  // One bracket more than MaxJsonDepth is already too deep.
  EXPECT_THROW(JsonParser::ParseJson('[' + deepest + ']'), DataException);

  JsonArray deeper;
  // Built by hand, the array gets one level deeper than the parser would allow, so writing needs a
  // limit of its own.
  deeper.Add(JsonParser::ParseJsonArray(deepest));
  EXPECT_THROW(deeper.Serialization(), DataException);
}

TEST(JsonNodes, AnObjectKeepsItsOrderAndConvertsOnRequest) {
  const auto object = JsonParser::ParseJsonObject(R"({"code":"7","none":null,"list":[1],"ratio":2.5})");
  // Put on an existing key replaces the value in its place, so code stays first; Add refuses a key
  // that is present.
  object->Put("code", 8);
  object->Add("letter", u'字');
  EXPECT_THROW(object->Add("code", 9), std::invalid_argument);
  EXPECT_THAT(object->Keys(), ElementsAre("code", "none", "list", "ratio", "letter"));

  EXPECT_EQ(object->GetObject<std::string>("code"), "8");
  EXPECT_EQ(object->GetObject<int>("ratio"), 2);
  // The safe form gives the default both for a null and for an absent member, where the plain form
  // throws a different exception for each.
  EXPECT_EQ(object->GetObject_Safe<int>("none"), 0);
  EXPECT_EQ(object->GetObject_Safe<int>("absent"), 0);
  EXPECT_THROW(object->GetObject<int>("none"), DataException);
  EXPECT_THROW(object->GetObject<int>("list"), DataException);
  EXPECT_THROW(object->GetObject("absent"), std::out_of_range);
  EXPECT_THROW(object->GetJsonObject("list"), DataException);
}

TEST(JsonNodes, ALargeObjectFindsItsMembersAfterRemovals) {
  JsonObject object;
  for (int number = 0; number < 200; ++number) {
    object.Put(std::to_string(number), number);
    // At 2, 5, 8 and so on the number before is removed, so 1, 4, 7 up to 196 disappear while the
    // object is still growing, and later members must be found although their places have shifted.
    if (number % 3 == 2) object.Remove(std::to_string(number - 1));
  }
  // The check stops before 198 because 199 also leaves a remainder of 1, but its removal would
  // have needed a step at 200.
  for (int number = 0; number < 198; ++number) {
    EXPECT_EQ(object.GetObject_Safe<int>(std::to_string(number)), number % 3 == 1 ? 0 : number);
  }
  EXPECT_EQ(object.Keys()[1], "2");
}

TEST(JsonNodes, AnArrayGivesItsElementsWithoutConverting) {
  const auto array = JsonParser::ParseJsonArray("[5]");
  // Parsing stored the 5 as text, so it can be had as a string but not as an integer. An index
  // past the end gives a default, a negative one throws.
  EXPECT_EQ(array->Get<std::string>(0), "5");
  EXPECT_EQ(array->Get<int64_t>(1), 0);
  EXPECT_THROW(array->Get<int64_t>(0), DataException);
  EXPECT_THROW(array->Get<int64_t>(-1), std::out_of_range);

  array->Insert(0, 5);
  // Add returns the new count. The array is now the integer 5, the text "5" and the float 5, and
  // searching goes by type as well as value, so the float is found at 2 and removing "5" leaves
  // both numbers.
  EXPECT_EQ(array->Add(5.f), 3);
  EXPECT_EQ(array->IndexOf(5.f), 2);
  array->Remove("5");
  EXPECT_EQ(array->Serialization(), "[5,5]");
  EXPECT_THROW(array->Insert(3, 1), std::out_of_range);
}

}  // namespace
}  // namespace sprout
