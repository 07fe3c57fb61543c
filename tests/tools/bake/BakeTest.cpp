/*
 * Bakes small content folders made up in each test and checks the finished package, the errors and
 * how much work a bake repeats. A test writes sources into a TestContent, bakes, and reads the
 * result back through the shipped package or LoadContent, so a bake has to succeed before its
 * result is read. Bake returns an empty string when all went well and otherwise the mistakes as
 * text, each with its file and mostly its line. Successive bakes in a test share one output and
 * one cache folder, so the order of the steps is part of what is tested.
 */
#include <fmt/format.h>

#include "engine/assets/Packages.h"
#include "engine/render/Sprite.h"
#include "support/Content.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::StartsWith;

// These equal the colours red and leaf in the theme that BakeTest writes, so one pixel shows which
// colour name a picture was drawn with.
constexpr Rgba Red{255, 0, 0, 255};
constexpr Rgba Green{0, 255, 0, 255};

// The fill goes in as it stands, so it may be a colour name of the theme or a parameter such as
// $variant. The options become further attributes of the svg element itself.
std::string Square(int side, std::string_view fill, std::string_view options = {}) {
  return fmt::format(R"(<svg width="{0}" height="{0}" {2}><rect width="{0}" height="{0}" fill="{1}"/></svg>)", side,
                     fill, options);
}

// Counted from the sprite's top left.
Rgba PixelOf(std::string_view path, int x = 0, int y = 0) {
  // The sprite's v counts up from the bottom of the page while the picture's rows count down from
  // the top, hence 1 - Max.y. With a page 1000 high and Max.y at 0.75, the sprite starts at row
  // 250. Rounding takes up the small error of the division, and a negative x or y reaches the
  // padding around the sprite.
  const auto sprite = LoadContent<Sprite>(path);
  const Picture page = sprite->Texture->ToPicture();
  const Vec2 corner = glm::round(Vec2(sprite->Uv.Min.x, 1 - sprite->Uv.Max.y) * Vec2(page.Size()));
  return page.At(int(corner.x) + x, int(corner.y) + y);
}

class BakeTest : public EngineTest {
 protected:
  BakeTest() { Content.Write("theme/theme.xml", R"(<Theme><Colors red="#F00" leaf="#0F0"/></Theme>)"); }

  // Bakes once, expects no mistakes and gives the number of jobs that ran. It uses EXPECT because
  // ASSERT cannot stand in a function that returns a value, so a failed bake still returns a
  // count.
  int JobsOfNextBake() {
    EXPECT_EQ(Content.Bake(), "");
    return Content.LastResult().JobsRun;
  }

  TestContent Content;
};

// The steps build on each other: each bake starts from what the one before left in the output and
// cache folders.
TEST_F(BakeTest, RedoesOnlyWhatHasChanged) {
  Content.Write("art/a.svg", Square(8, "red"));
  Content.Write("layouts/View/Home.xml", "<Node/>");
  EXPECT_EQ(JobsOfNextBake(), 4);
  const std::string version = Packages::Get().Shipped()->Version();
  EXPECT_EQ(JobsOfNextBake(), 0);
  // With nothing changed the bake does not even check its work. A new program stamp forces the
  // check, which then finds no job to redo.
  EXPECT_FALSE(Content.LastResult().WasChecked);

  Content.ProgramStamp = "second";
  EXPECT_EQ(JobsOfNextBake(), 0);
  EXPECT_TRUE(Content.LastResult().WasChecked);

  // A lost output costs one job, and a lost work folder two. The version must come out the same
  // after both, since the sources did not change.
  fs::remove(Content.Folders().Output / "Assets/GameRes/View/Home.layout");
  EXPECT_EQ(JobsOfNextBake(), 1);
  fs::remove_all(Content.Folders().Cache / "work");
  EXPECT_EQ(JobsOfNextBake(), 2);
  EXPECT_EQ(Packages::Get().Shipped()->Version(), version);

  // The name red now means green. The picture's source is untouched, so it is redrawn only if the
  // bake knows that the picture depends on the theme.
  Content.Write("theme/theme.xml", R"(<Theme><Colors red="#0F0"/></Theme>)");
  EXPECT_EQ(JobsOfNextBake(), 3);
  EXPECT_EQ(PixelOf("a"), Green);
  EXPECT_NE(Packages::Get().Shipped()->Version(), version);
}

TEST_F(BakeTest, RemovesWhatHasLostItsSource) {
  Content.Write("art/a.svg", Square(8, "red"));
  Content.Write("art/b.svg", Square(8, "red"));
  Content.Write("layouts/View/Home.xml", "<Node/>");
  ASSERT_EQ(Content.Bake(), "");
  Content.Remove("art/a.svg");
  Content.Remove("layouts/View/Home.xml");
  ASSERT_EQ(Content.Bake(), "");
  EXPECT_THAT(Packages::Get().Shipped()->List(AssetRoot), ElementsAre("Assets/GameRes/b.png"));
  // The picture b is in the package without a loose file under Assets. Home.layout was the last
  // file there, so its empty parent folders must go along with it.
  EXPECT_FALSE(fs::exists(Content.Folders().Output / "Assets"));
}

// A foreign file in the output folder raises an exception, unlike a mistake in the content, which
// Bake returns as text. The file has to survive.
TEST_F(BakeTest, RefusesAnOutputFolderThatIsNotItsOwn) {
  WriteBakedFile(Content.Folders().Output / "letter.txt", "precious");
  EXPECT_THROW(Content.Bake(), std::runtime_error);
  EXPECT_TRUE(fs::exists(Content.Folders().Output / "letter.txt"));
}

TEST_F(BakeTest, APictureThatGoesMissingStopsEveryBakeUntilItIsBack) {
  Content.Write("art/coin.svg", Square(8, "red"));
  Content.Write("layouts/Home.xml", "<Node>\n<Image name='Icon'\n sprite='coin'/></Node>");
  ASSERT_EQ(Content.Bake(), "");
  Content.Remove("art/coin.svg");
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(Content.Bake(), "content/layouts/Home.xml:3: sprite: there is no asset 'coin'\n");
  }
  Content.Write("art/coin.svg", Square(8, "red"));
  EXPECT_EQ(Content.Bake(), "");
}

// Both would answer to the name UI/Card, and LoadContent takes names without an extension. The
// error names both sources.
TEST_F(BakeTest, TwoAssetsMayNotDifferOnlyByExtension) {
  Content.Write("art/UI/Card.svg", Square(8, "red"));
  Content.Write("layouts/UI/Card.xml", "<Node/>");
  EXPECT_THAT(Content.Bake(), AllOf(HasSubstr("art/UI/Card.svg"), HasSubstr("layouts/UI/Card.xml")));
}

TEST_F(BakeTest, SmallPicturesSharePagesWithoutTouching) {
  constexpr int Count = 20;
  constexpr int Side = 497;
  for (int index = 0; index < Count; ++index) {
    Content.Write(fmt::format("art/p{:02}.svg", index), Square(Side, index % 2 ? "red" : "leaf"));
  }
  ASSERT_EQ(Content.Bake(), "");
  EXPECT_EQ(Packages::Get().Shipped()->List("Pages/").size(), 2u);
  // The two offsets are the outermost padding pixels at the top left and bottom right corners.
  // They must carry the picture's own colour, so that filtering at an edge never mixes in a
  // neighbour. Odd pictures are red and even ones green, which makes a neighbour's colour show.
  for (const int index : {0, 5, 15, Count - 1}) {
    for (const int offset : {-Texture::AtlasPadding, Side + Texture::AtlasPadding - 1}) {
      EXPECT_EQ(PixelOf(fmt::format("p{:02}", index), offset, offset), index % 2 ? Red : Green);
    }
  }
}

TEST_F(BakeTest, APictureDeclaresHowItIsUsed) {
  // The pivot is given in viewBox units. The box runs from -10 to 30 across, so x = 0 lies at
  // 10/40 = 0.25, and from -40 to 0 down, so y = 0 is the bottom edge, which counts as 0. The fill
  // red/0.2 gives an alpha of 0.2 * 255 = 51.
  Content.Write("art/leaf.svg", R"(<svg viewBox="-10 -40 40 40" data-pivot="0,0" data-slice="1,2,3,4">
      <rect x="-10" y="-40" width="10" height="10" fill="red/0.2"/></svg>)");
  Content.Write("art/sky.svg", Square(2000, "red", R"(data-resolution="0.5")"));
  Content.Write("art/noise.svg", Square(16, "red", R"(data-texture="repeat")"));
  ASSERT_EQ(Content.Bake(), "");

  const auto leaf = LoadContent<Sprite>("leaf.png");
  EXPECT_EQ(leaf->Size, Vec2(40));
  EXPECT_EQ(leaf->Pivot, Vec2(0.25f, 0));
  EXPECT_EQ(leaf->Border, (Insets{1, 2, 3, 4}));
  EXPECT_EQ(PixelOf("leaf", 5, 5), (Rgba{255, 0, 0, 51}));
  EXPECT_EQ(PixelOf("leaf", 5, 15).a, 0);
  // Half the resolution shrinks the texture to 1000 pixels but leaves the sprite's size at 2000,
  // so layouts do not change.
  EXPECT_EQ(LoadContent<Sprite>("sky")->Size, Vec2(2000));
  EXPECT_EQ(LoadContent<Sprite>("sky")->Texture->Size(), glm::ivec2(1000));
  EXPECT_TRUE(LoadContent<Texture>("noise")->GetSampling().Repeats);
}

TEST_F(BakeTest, SymbolsAndPalettesMakeAtlasesFromSharedShapes) {
  // The raw string needs its svg delimiter, because url(#skin)" contains the )" that would end a
  // plain one.
  Content.Write("art/_defs.svg", R"svg(<svg><linearGradient id="skin"><stop stop-color="$skin"/></linearGradient>
      <rect id="body" width="8" height="8" fill="url(#skin)"/></svg>)svg");
  Content.Write("art/Plants/_defs.svg", R"(<svg data-page="plants">
      <palette name="ember" skin="red"/><palette name="fresh" skin="leaf"/></svg>)");
  // Each variant picks a palette, and the palette sets $skin, which the shared gradient uses. Two
  // variants and two symbols give four sprites, such as Plants/Corn/ember/round.
  Content.Write("art/Plants/Corn/fruit.svg", R"(<svg data-variants="ember fresh" data-name="$variant/$id"
      data-atlas="true"><symbol id="round" viewBox="0 0 8 8"><use href="#body"/></symbol>
      <symbol id="long" viewBox="0 0 8 16"><use href="#round" y="8" width="8" height="8"/></symbol></svg>)");
  Content.Write("art/button.svg", Square(8, "$variant", R"(data-variants="red leaf")"));
  ASSERT_EQ(Content.Bake(), "");

  EXPECT_THAT(LoadContent<SpriteAtlas>("Plants/Corn/ember")->Sprites, ElementsAre(Key("long"), Key("round")));
  EXPECT_EQ(PixelOf("Plants/Corn/ember/round"), Red);
  // The symbol long is 16 high and places round at y = 8, so row 12 is filled and row 4 is empty.
  EXPECT_EQ(PixelOf("Plants/Corn/fresh/long", 4, 12), Green);
  EXPECT_EQ(PixelOf("Plants/Corn/fresh/long", 4, 4).a, 0);
  // Without a data-name, the variant is added to the file's name after a hyphen.
  EXPECT_EQ(PixelOf("button-leaf"), Green);
  EXPECT_THAT(Packages::Get().Shipped()->List("Pages/"), ElementsAre("Pages/common-0.png", "Pages/plants-0.png"));
}

TEST_F(BakeTest, EachMistakeInAPictureStopsTheBakeAtItsLine) {
  const std::pair<std::string, std::string> cases[] = {
      {R"(><rect fill="raed"/>)", "no colour 'raed'"},
      {R"svg(><rect fill="url(#lost)"/>)svg", "nothing has the id 'lost'"},
      {R"svg(><linearGradient id="fire"/><symbol id="fire" viewBox="0 0 8 8"/>)svg", "the id 'fire' is given twice"},
      {R"(><rect fill="$hue"/>)", "no parameter 'hue'"},
      {R"(data-slise="1">)", "no option 'data-slise'"},
      {R"(data-slice="4">)", "leave a middle"},
      {R"(data-pivot="top">)", "not a number"},
  };
  for (const auto& [rest, message] : cases) {
    Content.Write("art/a.svg", fmt::format("<svg width='8' height='8'\n{}\n</svg>", rest));
    EXPECT_THAT(Content.Bake(), AllOf(StartsWith("content/art/a.svg:2: "), HasSubstr(message)));
  }
}

}  // namespace
}  // namespace sprout
