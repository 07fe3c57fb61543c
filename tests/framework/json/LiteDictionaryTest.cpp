/*
 * Checks a dictionary that keeps its keys and values as two parallel lists in insertion order.
 * Both lists are what JSON stores, so a damaged text can give them different lengths, and lookups
 * and additions have to cope with that. The plain configuration format writes the same type as an
 * ordinary object instead.
 */
#include <gmock/gmock.h>

#include "engine/assets/Configuration.h"
#include "framework/json/LiteDictionary.h"
#include "framework/json/QJsonUtility.h"

namespace sprout {
namespace {

using testing::ElementsAre;
using Counts = LiteDictionary<std::string, int>;

TEST(LiteDictionary, KeepsPairsInInsertionOrder) {
  Counts counts{{"a", 1}, {"b", 2}, {"c", 3}};
  // Setting an existing key changes its value in place, so a stays ahead of c.
  counts.Set("a", 4);
  counts.Set("d", 5);
  counts.Remove("b");
  counts.Remove("absent");
  EXPECT_EQ(QJsonUtility::ToJson(counts), R"({"Keys":["a","c","d"],"Values":[4,3,5]})");
  EXPECT_EQ(Counts(counts.ToDictionary()), counts);

  EXPECT_THAT([&] { counts.Add("a", 0); }, testing::ThrowsMessage<std::exception>(testing::StrEq("key重复添加")));
  EXPECT_THROW(counts["absent"], std::out_of_range);
  EXPECT_THROW(counts.RemoveAt(3), std::out_of_range);
  EXPECT_EQ(counts.GetValue("absent"), 0);
}

TEST(LiteDictionary, MayChangeWhileItIsWalked) {
  Counts counts{{"a", 1}, {"b", 2}, {"c", 3}};
  std::vector<std::string> visited;
  for (const auto& [key, value] : counts) {
    // The walk goes by position: with a removed, b moves to place 0 and is passed over, and the
    // next step finds c. The added d is still reached.
    if (value == 1) counts.Remove(key);
    if (value == 3) counts.Add("d", 4);
    visited.push_back(key);
  }
  EXPECT_THAT(visited, ElementsAre("a", "c", "d"));
}

TEST(LiteDictionary, ADamagedOneNeverPairsAKeyWithAnothersValue) {
  // The first of two equal keys wins, and b has no value left. Adding c must first even out the
  // lists, or its 7 would become the value of b.
  Counts shorter = *QJsonUtility::FromJson<Counts>(R"({"Keys":["a","a","b"],"Values":[1,2]})");
  EXPECT_EQ(shorter.Count(), 3);
  EXPECT_EQ(shorter["a"], 1);
  EXPECT_THROW(shorter["b"], std::out_of_range);
  EXPECT_THROW(shorter.ToDictionary(), std::invalid_argument);
  shorter.Add("c", 7);
  EXPECT_EQ(shorter["c"], 7);

  Counts longer = *QJsonUtility::FromJson<Counts>(R"({"Values":[1]})");
  // The stray 1 has no key, so it must go before a is added, or a would read as 1.
  longer.Add("a", 7);
  EXPECT_EQ(longer["a"], 7);
}

enum class Shade { Pale, Deep, Dark };

struct KeyedMaps {
  LiteDictionary<Shade, int> ByShade;
  LiteDictionary<int, std::string> Names;
  FIELDS(KeyedMaps, ByShade, Names)
};

TEST(LiteDictionary, EnumerationAndNumberKeysComeBackFromTheirIntegers) {
  KeyedMaps maps;
  maps.ByShade.Set(Shade::Dark, 3);
  maps.ByShade.Set(Shade::Pale, 1);
  maps.Names.Set(1, "one");
  const std::string text = QJsonUtility::ToJson(maps);
  // Shade::Dark is 2 and Pale is 0; the order is that of insertion, not of the numbers.
  EXPECT_EQ(text, R"({"ByShade":{"Keys":[2,0],"Values":[3,1]},"Names":{"Keys":[1],"Values":["one"]}})");
  const auto read = QJsonUtility::FromJson<KeyedMaps>(text);
  EXPECT_THAT(read->ByShade.Keys, ElementsAre(Shade::Dark, Shade::Pale));
  EXPECT_EQ(read->Names[1], "one");
}

TEST(LiteDictionary, IsAPlainObjectInConfiguration) {
  const auto names = ReadPlainJson<LiteDictionary<int, std::string>>(R"({"7": "seven", "2": "two"})", "names.json");
  EXPECT_THAT(names.Keys, ElementsAre(7, 2));
  EXPECT_THAT(WritePlainJson(names), testing::HasSubstr(R"("7": "seven")"));
}

}  // namespace
}  // namespace sprout
