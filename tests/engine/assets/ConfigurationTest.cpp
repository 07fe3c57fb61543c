/*
 * Bakes small JSON files into assets and reads them back, to pin down what the configuration
 * format accepts and how it reports mistakes. The fixture registers GardenConfig; a test writes
 * files through Content, bakes them, and then loads the result or compares the text that Bake
 * returns, which is empty on success. Bed is a plain record nested in the asset, and it also goes
 * through the plain JSON functions, which need no bake.
 */
#include <fmt/format.h>

#include "engine/assets/Configuration.h"
#include "engine/assets/Packages.h"
#include "engine/fields/TypeRegistry.h"
#include "support/Content.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

enum class Season { Spring, Autumn };
ENUM_NAMES(Season, Spring, Autumn)

struct Bed {
  std::string Crop = "corn";
  float Water = 0.1f;
  uint64_t Key = 0;
  Season Sown = Season::Spring;
  std::optional<int> Limit;
  std::map<int, std::vector<bool>> Weeks;
  bool operator==(const Bed&) const = default;
  FIELDS(Bed, Crop, Water, Key, Sown, Limit, Weeks)
};

struct GardenConfig : Asset {
  void OnLoaded() override {
    if (Gold < 0) throw std::runtime_error("gold is negative");
  }

  std::string Owner;
  int Gold = 100;
  Vec2 Gate{0};
  std::vector<Bed> Beds;
  std::shared_ptr<GardenConfig> Neighbour;
  FIELDS(GardenConfig, (Owner, Required), Gold, Gate, Beds, Neighbour)
};

class ConfigurationTest : public EngineTest {
 protected:
  ConfigurationTest() { TypeRegistry::Get().Add<GardenConfig>(); }

  TestContent Content;
};

TEST_F(ConfigurationTest, LoadsFieldsAndOtherAssets) {
  Content.Write("config/Config/Next.json", R"({"$type": "GardenConfig", "Owner": "Bo",
      "Neighbour": {"Owner": "Inline"}})");
  // The key is 2^64 - 1, which a double cannot hold exactly, so whole numbers must not pass
  // through floating point on the way in.
  Content.Write("config/Config/Mine.json", R"({"$type": "GardenConfig", "Owner": "Al", "Gate": [1, 2.5],
      // A comment.
      "Beds": [{"Key": 18446744073709551615, "Sown": "Autumn"}], "Neighbour": "Config/Next"})");
  ASSERT_EQ(Content.Bake(), "");

  const auto mine = LoadContent<GardenConfig>("Config/Mine.asset");
  EXPECT_EQ(mine->Gold, 100);
  EXPECT_EQ(mine->Gate, Vec2(1, 2.5f));
  EXPECT_THAT(mine->Beds, ElementsAre(Bed{.Key = UINT64_MAX, .Sown = Season::Autumn}));
  // Compares pointers: both ways of asking must lead to one shared object, not to two equal ones.
  EXPECT_EQ(mine->Neighbour, LoadContent<GardenConfig>("Config/Next"));
  EXPECT_EQ(mine->Neighbour->Neighbour->Owner, "Inline");
}

TEST_F(ConfigurationTest, EachMistakeStopsTheBakeAtItsLine) {
  const std::tuple<std::string, int, std::string> cases[] = {
      {R"("Silver": 1)", 3, "no field 'Silver'"},
      {R"("Gold": "1")", 3, "expected a number"},
      {R"("Gold": 1.5)", 3, "not a whole number"},
      {R"("Gold": 2147483648)", 3, "not a whole number"},
      {R"("Gold": 1, "Gold": 2)", 3, "given twice"},
      {R"("Gold": ,)", 3, "bad JSON"},
      {"\"Beds\": [{},\n{\"Sown\": \"Winter\"}]", 4, "one of Spring, Autumn"},
      {R"("Neighbour": "Nobody")", 3, "no asset 'Nobody'"},
      {R"("Neighbour": "Mine")", 3, "needs itself"},
      {R"("Neighbour": {})", 3, "needs 'Owner'"},
      {R"("Gold": -1)", 1, "gold is negative"},
  };
  for (const auto& [member, line, message] : cases) {
    Content.Write("config/Mine.json", "{\"$type\": \"GardenConfig\",\n\"Owner\": \"Al\",\n" + member + "\n}");
    const std::string place = fmt::format("content/config/Mine.json:{}: ", line);
    EXPECT_THAT(Content.Bake(), AllOf(StartsWith(place), HasSubstr(message)));
  }
}

TEST_F(ConfigurationTest, AScriptObjectIsNamedAfterItsType) {
  constexpr std::string_view Json = R"({"$type": "GardenConfig", "Owner": "Al"})";
  Content.Write("config/Config/ScriptObject/GardenConfig.json", Json);
  EXPECT_EQ(Content.Bake(), "");
  // The same object baked under the name of its type, so the file name alone is at fault here.
  Content.Write("config/Config/ScriptObject/Garden.json", Json);
  EXPECT_THAT(Content.Bake(), StartsWith("content/config/Config/ScriptObject/Garden.json:1: "));
}

TEST_F(ConfigurationTest, AnOverrideOfAResourceLastsTheRun) {
  Content.Write("config/Resources/Settings.json", R"({"$type": "GardenConfig", "Owner": "Al", "Gold": 5})");
  ASSERT_EQ(Content.Bake(), "");
  Packages::Get().OverrideResource("Settings", R"({"Gold": 7})", "mine.json");
  // Drops what nobody holds, so the override must outlast the asset it was applied to. It names
  // Gold alone, and Owner keeps its baked value.
  Packages::Get().Shipped()->UnloadUnused();
  EXPECT_EQ(LoadResource<GardenConfig>("Settings")->Gold, 7);
  EXPECT_EQ(LoadResource<GardenConfig>("Settings")->Owner, "Al");
  EXPECT_THROW(Packages::Get().OverrideResource("Settings", R"({"Glod": 7})", "mine.json"), ContentError);
}

TEST_F(ConfigurationTest, PlainRecordsGoToJsonAndBack) {
  const Bed bed{"辣\"椒\n", 1e-7f, UINT64_MAX, Season::Autumn, -3, {{-1, {true, false}}, {2, {}}}};
  EXPECT_EQ(ReadPlainJson<Bed>(WritePlainJson(bed), "bed.json"), bed);
  // 0.1f has to come out as short text that reads back to the same float, not as 0.10000000149.
  EXPECT_THAT(WritePlainJson(Bed()), HasSubstr("\n  \"Water\": 0.1,\n"));
  EXPECT_EQ(ReadPlainJson<Bed>(R"({"Old": 1})", "bed.json", UnknownMembers::Skip), Bed());
  // 9999 open brackets could exhaust the stack of a reader that recursed without a limit; they
  // must end in a ContentError like the other damage.
  for (const std::string& damaged : {std::string(), std::string("[]"), std::string("{} x"), std::string(9999, '[')}) {
    EXPECT_THROW(ReadPlainJson<Bed>(damaged, "bed.json"), ContentError);
  }
}

}  // namespace
}  // namespace sprout
