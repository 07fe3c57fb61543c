/*
 * Pins down how leniently JSON is read, where reading gives up, how values are written, and how
 * they become typed fields and records. Text goes through Parse or Object into a value tree; the
 * reader then converts single fields, and the mapper builds whole records from them. The
 * expectations are mostly about odd input, since malformed or missing fields should end in a
 * default and not in an exception. The tests share no state and need neither a server nor frames.
 */
#include "framework/json/JsonNodes.h"
#include "server/core/NimboJson.h"
#include "server/core/NimboModels.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using testing::ElementsAre;
using testing::Optional;
using R = NimboValueReader;

NimboValue Parse(std::string_view text) {
  return NimboJson::Deserialize(text);
}

NimboMap Object(std::string_view text) {
  return Parse(text).AsObject();
}

// A dot or an exponent makes a number floating, even when its value is whole: "42" is an integer,
// "42.0" and "4e1" are not.
TEST(NimboJsonTest, ReadsNumbersByTheirLook) {
  EXPECT_EQ(Parse("42"), NimboValue(int64_t(42)));
  EXPECT_EQ(Parse("-7"), NimboValue(int64_t(-7)));
  EXPECT_EQ(Parse("42.0"), NimboValue(42.0));
  EXPECT_EQ(Parse("4e1"), NimboValue(40.0));
  EXPECT_EQ(Parse("+5"), NimboValue(int64_t(5)));
  // Beyond 64 bits an integer is 0, not a floating value; what does not read is 0 too.
  EXPECT_EQ(Parse("9223372036854775808"), NimboValue(int64_t(0)));
  // The lowest 64-bit value still fits, while its positive counterpart above is one too large.
  EXPECT_EQ(Parse("-9223372036854775808"), NimboValue(INT64_MIN));
  // "1-2" is taken as one unreadable number and gives 0, not 1.
  for (const char* unreadable : {"NaN", "Infinity", "-", "0x10", "1-2"}) {
    EXPECT_EQ(Parse(unreadable), NimboValue(int64_t(0))) << unreadable;
  }
  // The dot already made this floating, so the fallback is 0.0 and not the integer 0. The same
  // holds for a value too large for a double.
  EXPECT_EQ(Parse("1.5e"), NimboValue(0.0));
  EXPECT_EQ(Parse("1e999"), NimboValue(0.0));
}

TEST(NimboJsonTest, ReadsStringsWithTheirEscapes) {
  EXPECT_EQ(Parse(R"("\"\/\\\t\u0041")"), NimboValue("\"/\\\tA"));
  // An unknown escape drops both characters; the end of the text ends the string.
  EXPECT_EQ(Parse(R"("a\xb")"), NimboValue("ab"));
  EXPECT_EQ(Parse(R"("open)"), NimboValue("open"));
  // The text ends right after the backslash, which is dropped.
  EXPECT_EQ(Parse(R"("end\)"), NimboValue("end"));
  // Surrogate pairs arrive as two escapes and join into one character; a lone half becomes U+FFFD.
  EXPECT_EQ(Parse(R"("\ud83c\udf31芽")"), NimboValue("🌱芽"));
  EXPECT_EQ(Parse(R"("\ud83cx")"), NimboValue("\xEF\xBF\xBDx"));
  // Bad hex digits throw, unlike an unknown escape, which is skipped.
  EXPECT_THROW(Parse(R"("\u12G4")"), NimboJsonException);
}

TEST(NimboJsonTest, ObjectsKeepTheOrderOfTheirKeys) {
  const NimboMap map = Object(R"({"b":1,"a":2,"b":3})");
  ASSERT_TRUE(map);
  std::vector<std::string> keys;
  for (const auto& [key, value] : *map)
    keys.push_back(key);
  EXPECT_THAT(keys, ElementsAre("b", "a"));
  // A repeated key takes the last value but keeps its first place, so "b" still comes before "a".
  EXPECT_EQ(map->at("b"), NimboValue(int64_t(3)));
  EXPECT_EQ(NimboJson::Serialize(map), R"({"b":3,"a":2})");
}

TEST(NimboJsonTest, IsLenientWhereTheServerMightBeSloppy) {
  // Unicode white space separates; a literal is known by its first letter and as long as it should be; the colon
  // is any one character.
  EXPECT_EQ(NimboJson::Serialize(Parse("\u3000{\u00a0\"a\"\u2028: tru , \"b\"=fals,\"c\"=nul }")),
            R"({"a":true,"b":false,"c":null})");
  // Reading stops after the first complete value; what follows is ignored.
  EXPECT_EQ(NimboJson::Serialize(Parse("[1 2,3] trailing")), "[1,2,3]");
  EXPECT_TRUE(Parse(" \t\u3000 ").IsNull());
}

TEST(NimboJsonTest, RefusesWhatCannotEnd) {
  // Missing ends and wrong closing brackets throw, since there is no sensible value to fall back
  // to.
  for (const char* broken : {"{", R"({"a":1)", "[1,", "[}", R"({"a")", "[1 }"}) {
    EXPECT_THROW(Parse(broken), NimboJsonException) << broken;
  }
  // Exactly MostNesting levels are accepted and one more is refused. The limit makes the endless
  // opening braces below end in an exception, not in an exhausted stack.
  const std::string deep = std::string(NimboJson::MostNesting, '[') + std::string(NimboJson::MostNesting, ']');
  EXPECT_NO_THROW(Parse(deep));
  EXPECT_THROW(Parse("[" + deep + "]"), NimboJsonException);
  EXPECT_THROW(Parse(std::string(100000, '{')), NimboJsonException);
}

TEST(NimboJsonTest, WritesWithoutSpacesAndEscapesOnlyWhatJsonNeeds) {
  EXPECT_EQ(NimboJson::Serialize("\"\t\x01芽/"), "\"\\\"\\t\\u0001芽/\"");
  NimboObject object;
  object["n"] = nullptr;
  object["t"] = true;
  object["l"] = NimboList{1, 2};
  object["f"] = 0.1;
  // Written in full, but it lies beyond the signed 64 bits that reading accepts and would come
  // back as 0. The round trip below therefore looks at "f" only.
  object["u"] = uint64_t(UINT64_MAX);
  EXPECT_EQ(NimboJson::Serialize(object), R"({"n":null,"t":true,"l":[1,2],"f":0.1,"u":18446744073709551615})");
  EXPECT_EQ(Parse(NimboJson::Serialize(object)).AsObject()->at("f"), NimboValue(0.1));
}

TEST(NimboJsonTest, WritesARecordAsItsFields) {
  NimboProfile profile{"芽芽", std::nullopt, NimboObject{{"level", 3}}};
  // The keys are the C++ field names, and an empty optional is written as null, not left out.
  EXPECT_EQ(NimboJson::Serialize(NimboJson::FromRecord(profile)),
            R"({"Nickname":"芽芽","AvatarUrl":null,"ProfileJson":{"level":3}})");
}

TEST(NimboValueReaderTest, ConvertsForgivingly) {
  const NimboMap map = Object(R"({"yes":"TRUE","one":1,"half":2.5,"more":3.5,"big":3000000000,"text":" 12 ",
                                  "num":15,"neg":-3,"f":1.25,"flag":false,"null":null,"obj":{},"list":[]})");
  EXPECT_TRUE(R::GetBool(map, "yes"));
  // Only a boolean or its text counts; the number 1 is not true.
  EXPECT_FALSE(R::GetBool(map, "one"));
  EXPECT_FALSE(R::GetBool(map, "missing"));
  // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  EXPECT_EQ(R::GetInt(map, "half"), 2);
  EXPECT_EQ(R::GetInt(map, "more"), 4);
  // 3000000000 exceeds the 32-bit maximum of 2147483647 and gives 0, neither wrapped nor clamped;
  // GetLong reads it whole.
  EXPECT_EQ(R::GetInt(map, "big"), 0);
  EXPECT_EQ(R::GetLong(map, "big"), 3000000000);
  EXPECT_EQ(R::GetInt(map, "text"), 12);
  EXPECT_EQ(R::GetInt(map, "null"), 0);
  EXPECT_THAT(R::GetString(map, "num"), Optional(std::string("15")));
  EXPECT_THAT(R::GetString(map, "neg"), Optional(std::string("-3")));
  EXPECT_THAT(R::GetString(map, "f"), Optional(std::string("1.25")));
  // A boolean turns into text with a capital letter, unlike in JSON.
  EXPECT_THAT(R::GetString(map, "flag"), Optional(std::string("False")));
  EXPECT_EQ(R::GetString(map, "null"), std::nullopt);
  EXPECT_EQ(R::GetString(map, " "), std::nullopt);
  EXPECT_TRUE(R::GetDictionary(map, "obj"));
  EXPECT_FALSE(R::GetDictionary(map, "list"));
  EXPECT_TRUE(R::GetList(map, "list"));
  // A null map reads like one without the key, so callers need no check.
  EXPECT_EQ(R::GetInt(nullptr, "x"), 0);
}

TEST(NimboModelMapperTest, FindsListsUnderTheirUsualKeys) {
  // "list" wins when both keys hold a list. In the next line "items" is passed over because its
  // value is not a list.
  EXPECT_EQ(NimboModelMapper::ExtractList(Parse(R"({"list":[1],"records":[1,2]})"))->size(), 1u);
  EXPECT_EQ(NimboModelMapper::ExtractList(Parse(R"({"items":3,"records":[1,2]})"))->size(), 2u);
  EXPECT_TRUE(NimboModelMapper::ExtractList(Parse("7"))->empty());
  // Elements that are not objects give no record.
  const auto entries = NimboModelMapper::ToLeaderboardEntries(Parse(R"([5,{"rank":1,"score":9007199254740993}])"));
  ASSERT_EQ(entries.size(), 1u);
  // This is 2^53 + 1, which a double cannot hold; passing through one anywhere on the way would
  // give a score lower by one.
  EXPECT_EQ(entries[0].Score, 9007199254740993);
}

TEST(NimboModelMapperTest, FallsBackToTheSecondKeyOnlyForNull) {
  const auto visit = NimboModelMapper::ToSpaceVisit(
      Object(R"({"visitor_player_id":null,"player_id":"p2","visitor_nickname":"","nickname":"n"})"));
  ASSERT_TRUE(visit);
  EXPECT_EQ(visit->VisitorPlayerId, "p2");
  // An empty text is a text.
  EXPECT_EQ(visit->VisitorNickname, "");
  EXPECT_EQ(visit->VisitorAvatarUrl, std::nullopt);
  EXPECT_EQ(NimboModelMapper::ToRankSeasonInfo(Object(R"({"id":"s1"})"))->SeasonId, "s1");
}

TEST(NimboModelMapperTest, SomeRecordsAlwaysComeAndOthersNeedAnObject) {
  const NimboLoginResult login = NimboModelMapper::ToLoginResult(Object(R"({"access_token":"t","expires_in":60})"));
  EXPECT_EQ(login.AccessToken, "t");
  EXPECT_EQ(login.ExpiresIn, 60);
  EXPECT_EQ(login.LoginProvider, std::nullopt);
  EXPECT_EQ(login.Profile, nullptr);
  // The user id is missing at the top level and is taken from the nested profile. A "profile_json"
  // that is not an object becomes null, while the profile itself is kept.
  const NimboLoginResult withProfile = NimboModelMapper::ToLoginResult(
      Object(R"({"profile":{"login_provider":"taptap","login_user_id":"u","profile_json":[1]}})"));
  EXPECT_EQ(withProfile.LoginUserId, "u");
  ASSERT_TRUE(withProfile.Profile);
  EXPECT_TRUE(withProfile.Profile->ProfileJson.IsNull());

  // A null map still gives a full record whose flags are an empty map, whereas ToSpaceView returns
  // null and its callers have to check.
  const NimboBootstrapResult bootstrap = NimboModelMapper::ToBootstrapResult(nullptr);
  EXPECT_TRUE(bootstrap.FeatureFlags && bootstrap.FeatureFlags->empty());
  EXPECT_FALSE(bootstrap.MaintenanceMode);
  EXPECT_EQ(NimboModelMapper::ToSpaceView(nullptr), nullptr);

  const NimboConfigCurrent config =
      NimboModelMapper::ToConfigCurrent(Object(R"({"dynamic_config":{"qq":{"key":"k"}},"feature_flags":3})"));
  // The number under "feature_flags" is replaced by an empty map, so the pointer can be used
  // without a check.
  EXPECT_TRUE(config.FeatureFlags->empty());
  ASSERT_TRUE(config.DynamicConfig->contains("qq"));
  EXPECT_EQ(NimboValueReader::ToText((*config.DynamicConfig->at("qq").AsObject())["key"]), "k");
}

TEST(NimboModelMapperTest, ReadsEverySpaceField) {
  // The version and "liked_by_me" come as strings on purpose, to show that records use the same
  // forgiving conversion as the reader.
  const auto view = NimboModelMapper::ToSpaceView(Object(
      R"({"player_id":"p1","content_exists":true,"content_version":"12","like_count":3,"liked_by_me":"true",
          "content_type":"application/json","updated_at":"2026-01-01"})"));
  ASSERT_TRUE(view);
  EXPECT_EQ(view->PlayerId, "p1");
  EXPECT_TRUE(view->ContentExists);
  EXPECT_EQ(view->ContentVersion, 12);
  EXPECT_EQ(view->LikeCount, 3);
  EXPECT_TRUE(view->LikedByMe);
  EXPECT_EQ(view->ContentType, "application/json");
}

}  // namespace
}  // namespace sprout
