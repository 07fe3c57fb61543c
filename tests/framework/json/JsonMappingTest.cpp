/*
 * Pins down how records become JSON text and come back: member order, conversions between types,
 * nulls, inheritance and refusals. Most tests go through ToJson and FromJson with the sample
 * records, often comparing the rewritten text instead of single members. FromJson hands back a
 * pointer, which is null where the text holds no object with members, while FromJson_Struct gives
 * a value and therefore has to throw or fall back to a default.
 */
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "framework/json/QJsonUtility.h"
#include "framework/json/SampleRecords.h"
#include "support/LogCheck.h"

namespace sprout {
namespace {

using namespace samples;
using QJsonUtility::FromJson;
using QJsonUtility::ToJson;
using testing::ElementsAre;
using testing::HasSubstr;

// The private _value is listed before the public Shown, yet a derived record writes it last.
// _scratch is listed as NotWritten and appears in no output.
class Counter {
 public:
  int Shown = 1;
  int Value() const { return _value; }

 private:
  int _value = 2;
  int _scratch = 0;
  FIELDS(Counter, _value, Shown, (_scratch, NotWritten))
};

// Label goes through its getter and setter, while _day is a plain field. Although Label is listed
// first, the output order is _day, the inherited Shown, Label, then the inherited private _value.
class DailyCounter : public Counter {
 public:
  std::string GetLabel() const { return _label; }
  void SetLabel(const std::string& label) { _label = label; }

 private:
  std::string _day = "today";
  std::string _label = "a";
  FIELDS_DERIVED(DailyCounter, Counter, (Label, GetLabel, SetLabel), _day)
};

// With the flag false, the private _value of the base is neither written nor read, so a 7 in the
// text leaves it at 2; the public Shown is still written.
struct PublicCounter : Counter {
  static constexpr bool QSerializeBaseClass = false;
};

TEST(JsonMapping, ScalarsAreWrittenInOrderAndComeBack) {
  const Scalars scalars{INT32_MIN, 9876543210, UINT64_MAX, 3.14f,    2.718281828, *Decimal::Parse("1.50"),
                        true,      "中\"文",   u'字',      Hue::Blue};
  const std::string text = ToJson(scalars);
  EXPECT_EQ(text, R"({"Int":-2147483648,"Long":9876543210,"Unsigned":18446744073709551615,"Float":3.14,)"
                  R"("Double":2.718281828,"Exact":1.50,"Bool":true,"Text":"中\"文","Letter":"字","Color":2})");
  // Comparing the rewritten text covers all members at once, including the trailing zero of 1.50.
  EXPECT_EQ(ToJson(FromJson<Scalars>(text)), text);
}

TEST(JsonMapping, TheMostExtremeNumbersComeBack) {
  using Limits = std::numeric_limits<double>;
  // The largest double does not fit a float and becomes infinity there, so one value tests both
  // members differently. Texts are compared because NaN is not equal to itself.
  for (const double value : {Limits::max(), Limits::lowest(), Limits::infinity(), Limits::quiet_NaN(), 1e-30}) {
    const std::string text = ToJson(Scalars{.Float = float(value), .Double = value});
    EXPECT_EQ(ToJson(FromJson<Scalars>(text)), text);
  }
}

TEST(JsonMapping, ValuesConvertToTheMembersType) {
  // Each pair is a member as read and a piece of the rewritten record. Halves round to the even
  // neighbour, so 2.5 gives 2 and 3.5 gives 4. A number too large for a float becomes infinity,
  // and an enumeration keeps a number that has no name, such as 77. An unknown member is skipped,
  // which leaves Letter at its default.
  const std::pair<const char*, const char*> cases[] = {
      {R"("Int":2.5)", R"("Int":2,)"},
      {R"("Int":3.5)", R"("Int":4,)"},
      {R"("Int":" +7 ")", R"("Int":7,)"},
      {R"("Int":true)", R"("Int":1,)"},
      {R"("Float":"1E-05")", R"("Float":1E-05)"},
      {R"("Float":1e100)", R"("Float":"Infinity")"},
      {R"("Bool":0.5)", R"("Bool":true)"},
      {R"("Bool":"TRUE")", R"("Bool":true)"},
      {R"("Text":false)", R"("Text":"False")"},
      {R"("Text":1.50)", R"("Text":"1.50")"},
      {R"("Text":"")", R"("Text":"")"},
      {R"("Text":null)", R"("Text":null)"},
      {R"("Letter":66)", R"("Letter":"B")"},
      {R"("Color":{"value__":2})", R"("Color":2)"},
      {R"("Color":77)", R"("Color":77)"},
      {R"("Unknown":[{}])", R"("Letter":"A")"},
  };
  for (const auto& [member, written] : cases) {
    // Doubled braces are literal ones in a format string, so "Int":2.5 becomes {"Int":2.5}.
    EXPECT_THAT(ToJson(FromJson<Scalars>(fmt::format("{{{}}}", member))), HasSubstr(written));
  }
}

TEST(JsonMapping, AValueThatDoesNotFitEndsTheRead) {
  // Several values lie one step outside the range: 2147483648 for int, 9223372036854775808 for
  // int64_t and 256 for the one-byte Hue. Others have the wrong form: enumerations are not read by
  // name, and "1.0" is no integer although the number 2.5 would be rounded.
  for (const char* member :
       {R"("Int":2147483648)", R"("Int":null)", R"("Int":"1.0")", R"("Unsigned":-1)", R"("Long":9223372036854775808)",
        R"("Exact":"1e5")", R"("Exact":1e30)", R"("Bool":"1")", R"("Letter":"AB")", R"("Letter":65.0)",
        R"("Color":"Blue")", R"("Color":256)", R"("Text":{"a":1})"}) {
    EXPECT_THROW(FromJson<Scalars>(fmt::format("{{{}}}", member)), DataException) << member;
  }
  // An array of fixed size takes no third element, and neither a float nor a Pot held by value can
  // stand for a null entry; {} counts as null there.
  for (const char* member : {R"("List":[null])", R"("List":3)", R"("Pair":[1,2,3])", R"("Lite":{"Values":[{}]})"}) {
    EXPECT_THROW(FromJson<Containers>(fmt::format("{{{}}}", member)), DataException) << member;
  }
  // The message names the path of members down to the fault, here Holes and then Plain.
  EXPECT_THAT([] { FromJson<Everything>(R"({"Holes":{"Plain":null}})"); },
              testing::ThrowsMessage<DataException>(HasSubstr("Holes: Plain: null")));
}

TEST(JsonMapping, ContainersKeepTheirOrder) {
  // The stack is written from the top, so reading has to push in reverse for 30 to end on top
  // again. The map keeps z before a, as inserted, and the values read into List replace its
  // default 9 instead of joining it.
  const std::string text =
      R"({"List":[1.5,2.5],"Flags":[true,false],"Pair":[3,4],"Queue":[1,2],"Stack":[30,20,10],"Set":["a","b"],)"
      R"("Map":{"z":2,"a":1},"Lite":{"Keys":[18446744073709551615],"Values":[{"Size":3}]}})";
  const auto containers = FromJson<Containers>(text);
  EXPECT_THAT(containers->List, ElementsAre(1.5f, 2.5f));
  EXPECT_EQ(containers->Queue.front(), Hue::Green);
  EXPECT_EQ(containers->Stack.top(), 30);
  EXPECT_EQ(containers->Lite[UINT64_MAX].Size, 3);
  EXPECT_EQ(ToJson(containers), text);
}

TEST(JsonMapping, OnlyMapsWithTextKeysCanBeRead) {
  using Map = std::map<int, int>;
  // An integer key is written as text, but reading such a map is refused, so this type cannot make
  // the round trip.
  EXPECT_EQ(ToJson(Map{{1, 2}}), R"({"1":2})");
  EXPECT_THROW(FromJson<Map>(R"({"1":2})"), DataException);
}

TEST(JsonMapping, InheritedPrivateFieldsComeLast) {
  EXPECT_EQ(ToJson(DailyCounter()), R"({"_day":"today","Shown":1,"Label":"a","_value":2})");
  EXPECT_EQ(ToJson(PublicCounter()), R"({"Shown":1})");
  const auto counter = FromJson<DailyCounter>(R"({"_value":7,"Label":"b"})");
  EXPECT_EQ(counter->Value(), 7);
  EXPECT_EQ(counter->GetLabel(), "b");
  EXPECT_EQ(FromJson<PublicCounter>(R"({"_value":7})")->Value(), 2);
}

TEST(JsonMapping, AnEmptyObjectIsNull) {
  EXPECT_EQ(ToJson(std::shared_ptr<Pot>()), "{}");
  for (const char* text : {"{}", " ", "[1]"}) {
    EXPECT_EQ(FromJson<Pot>(text), nullptr) << text;
  }
  // Blank text gives a default Pot by value, whereas {} throws, although the pointer form returns
  // null for both.
  EXPECT_EQ(QJsonUtility::FromJson_Struct<Pot>("").Size, 1);
  EXPECT_THROW(QJsonUtility::FromJson_Struct<Pot>("{}"), DataException);

  // An empty object for a record held by value gives a fresh Pot of size 1, not the 5 that
  // Nullables starts with. Maybe loses its default object, while the members marked QJsonNotNull
  // are filled whether their value is unusable, as for Always, or absent, as for Items.
  const auto holes = FromJson<Nullables>(R"({"Plain":{},"Name":null,"Maybe":{},"Always":[1],"ById":null})");
  EXPECT_EQ(holes->Plain.Size, 1);
  EXPECT_EQ(holes->Name, "");
  EXPECT_EQ(holes->Maybe, nullptr);
  EXPECT_NE(holes->Always, nullptr);
  EXPECT_EQ(holes->Items, std::vector<int>());
  EXPECT_NE(QJsonUtility::NewLikeDeserialize<Nullables>()->Always, nullptr);
  // The filling does not reach into nested records: Always stays null when Nullables is itself a
  // member.
  EXPECT_EQ(QJsonUtility::NewLikeDeserialize<Everything>()->Holes.Always, nullptr);
}

TEST(JsonMapping, NullEntriesReachOnlyTheContainersThatExpectThem) {
  // The same three entries go into each container, and both null and {} count as null. Pots and
  // ById keep just the second, ById dropping the keys 1 and 3 along with their values. Slots and
  // BySlot are marked KeepsNulls and keep all three places.
  const auto holes = FromJson<Nullables>(fmt::format(
      R"({{"Pots":{0},"Slots":{0},"ById":{{"Keys":[1,2,3],"Values":{0}}},"BySlot":{{"Keys":[1,2,3],"Values":{0}}},)"
      R"("ByName":{{"a":null,"b":{{"Size":4}}}}}})",
      R"([null,{"Size":4},{}])"));
  EXPECT_EQ(ToJson(holes->Pots), R"([{"Size":4}])");
  EXPECT_EQ(ToJson(holes->ById), R"({"Keys":[2],"Values":[{"Size":4}]})");
  EXPECT_EQ(ToJson(holes->ByName), R"({"b":{"Size":4}})");
  EXPECT_THAT(ToJson(holes), HasSubstr(R"("Slots":[null,{"Size":4},null])"));
  EXPECT_THAT(ToJson(holes), HasSubstr(R"("BySlot":{"Keys":[1,2,3],"Values":[null,{"Size":4},null]})"));

  ExpectWarning("\"ById\" will not be read back");
  // A null added in code is still written, but would be dropped on reading, so writing has to
  // warn.
  holes->ById.Add(9, nullptr);
  ToJson(holes);
}

TEST(JsonMapping, UntypedValuesComeBackAsText) {
  Bag bag;
  bag.Set("count", 5);
  bag.Set("done", true);
  bag.Set("node", QJsonUtility::ToJsonObject(Pot()));
  bag.Set("list", QJsonUtility::ToJsonArray(std::vector{1}));
  const std::string text = ToJson(bag);
  EXPECT_EQ(text, R"({"Children":{"Keys":[],"Values":[]},"Keys":["count","done","node","list"],)"
                  R"("Values":[5,true,{"Size":1},[1]]})");

  // The types of the values are lost: 5 returns as the text "5" and converts on request, an object
  // returns as text that can still be read as a Pot, and an array returns as null.
  const Bag read = *FromJson<Bag>(text);
  EXPECT_EQ(read["count"], "5");
  EXPECT_EQ(read["count"].As<int>(), 5);
  EXPECT_EQ(read["done"], "true");
  EXPECT_EQ(read["node"].As<Pot>().Size, 1);
  EXPECT_TRUE(read["list"].IsNull());
}

TEST(JsonMapping, FillingARecordKeepsWhatTheNodeDoesNotName) {
  Scalars target{.Int = 1, .Long = 2};
  // Only Long is named by the node, so Int keeps its 1; the empty object on the next line changes
  // nothing.
  QJsonUtility::Convert(QJsonUtility::ToObject(R"({"Long":3})"), target);
  FromJson("{}", target);
  EXPECT_EQ(target.Int, 1);
  EXPECT_EQ(target.Long, 3);
  EXPECT_EQ(QJsonUtility::Convert<Scalars>(Scalars{.Float = 1.f / 3})->Float, 1.f / 3);
  EXPECT_EQ(QJsonUtility::Convert<Scalars>(7), nullptr);
}

TEST(JsonMapping, ARecordThatContainsItselfIsRefused) {
  const auto loop = std::make_shared<Everything>();
  loop->Next = loop;
  EXPECT_THROW(ToJson(loop), DataException);
  // The record owns itself through Next, so without this reset its memory would never be freed.
  loop->Next = nullptr;
}

}  // namespace
}  // namespace sprout
