/*
 * Checks how layout XML becomes a tree of nodes with components: placement, field values, node
 * references, templates, styles, and the messages for mistakes. The fixture registers three test
 * components and bakes a theme, a sprite and the Card template, which the tests share. BuildNodes
 * turns XML text straight into live nodes that can use this baked content. Tests that need more
 * templates, or that look at messages, write further files and call Bake again, since its returned
 * text is where mistakes show up.
 */
#include <fmt/format.h>

#include "engine/assets/Layout.h"
#include "engine/assets/Packages.h"
#include "engine/assets/Theme.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "support/Content.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;

enum class Mood { Calm, Wild };
ENUM_NAMES(Mood, Calm, Wild)

// Stands for any graphic.
struct Decal : Component {
  // The type is qualified because the member has the same name, which would otherwise change its
  // meaning within the struct.
  std::shared_ptr<sprout::Sprite> Sprite;
  std::string Text;
  Color Tint;
  int Size = 0;
  FIELDS_DERIVED(Decal, Component, Sprite, Text, Tint, Size)
};

struct Stop {
  float Seconds = 1;
  Ref<Node> Place;
  FIELDS(Stop, Seconds, Place)
};

// Stands for a screen's behaviour.
struct Tour : Component {
  // The initialiser can still say Mood::Calm, because a name before :: is looked up among types
  // and namespaces and passes over the member.
  sprout::Mood Mood = Mood::Calm;
  // One byte wide, so 255 is the largest count a layout may give and 256 is reported as a mistake.
  uint8_t Count = 0;
  Ref<Node> Target;
  Ref<sprout::Decal> Decal;
  std::vector<Ref<sprout::Decal>> Decals;
  std::vector<int> Numbers;
  std::vector<Vec2> Points;
  Stop First;
  std::vector<Stop> Stops;
  std::map<std::string, Stop> Named;
  std::map<std::string, int> Prices;
  std::shared_ptr<Layout> Row;
  std::shared_ptr<Material> Finish;
  FIELDS_DERIVED(Tour, Component, Mood, Count, Target, Decal, Decals, Numbers, Points, First, Stops, Named, Prices, Row,
                 Finish)
};

struct Demanding : Component {
  Ref<Node> Target;
  FIELDS_DERIVED(Demanding, Component, (Target, Required))
};

// Gives direct children in order, without their descendants, so a test can see exactly where a
// slot put what it was given.
std::vector<std::string> ChildNames(Ref<Node> node) {
  std::vector<std::string> names;
  for (const auto& child : node->Children()) {
    names.push_back(child->Name());
  }
  return names;
}

class LayoutTest : public EngineTest {
 protected:
  LayoutTest() {
    // The types come before the bake, because Card.xml uses Tour and Decal as element names and an
    // unknown name is a mistake.
    TypeRegistry::Get().Add<Decal, Tour, Demanding>();
    // The style small builds on title: it replaces Size with 28 and keeps the node size of 300 by
    // 80. On an element with a node of its own, Size with a capital is the field of Decal, and
    // size in lower case belongs to the node.
    Content.Write("theme/theme.xml", R"(<Theme><Colors red="#F00" red-dark="#800" blue="#00F" blue-dark="#008"/>
        <Style name="title" tint="red" Size="60" size="300,80"/><Style name="small" style="title" Size="28"/></Theme>)");
    Content.Write("art/UI/icons/coin.svg", R"(<svg width="40" height="20" data-pivot="0,20"/>)");
    Content.Write("layouts/parts/Card.xml", R"(<Node size="200,300">
        <Params hue="red" text="" icon=""/>
        <Tour decal="@Title"/>
        <Decal name="Title" text="$text" tint="$hue-dark"/>
        <Decal name="Icon" if="$icon" sprite="$icon"/>
        <Node name="Body"><Node name="Back"/><Slot/><Node name="Front"/></Node>
      </Node>)");
    EXPECT_EQ(Content.Bake(), "");
  }

  TestContent Content;
};

TEST_F(LayoutTest, PlacesNodes) {
  // The parent covers 0 to 1000 on both axes, with y upwards. In the first row the centre is 500 +
  // 10 and 500 + 20, so a size of 100 by 50 reaches from 460, 495 to 560, 545. Margins run left,
  // top, right, bottom: 10,20,30,40 leaves 10 to 970 across and 40 to 980 upwards. A pivot does
  // not move a node that fills its parent. Scale grows away from the pivot, so 100 by 50 at scale
  // 2 reaches 700, 600.
  const std::pair<std::string, Rect> cases[] = {
      {R"(size="100,50" at="10,20")", {{460, 495}, {560, 545}}},
      {R"(anchor="bottom" size="100" at="0,330")", {{450, 280}, {550, 380}}},
      {R"(anchor="fill" margin="10,20,30,40")", {{10, 40}, {970, 980}}},
      {R"(anchor="fill" margin="10,20,30,40" pivot="top-left")", {{10, 40}, {970, 980}}},
      {R"(anchor="top-stretch" height="200")", {{0, 800}, {1000, 1000}}},
      {R"(anchor="top-right" size="100" margin="24")", {{876, 876}, {976, 976}}},
      {R"(anchor="0,0,0.5,0.25")", {{0, 0}, {500, 250}}},
      {R"(size="100,50" pivot="0,0" scale="2")", {{500, 500}, {700, 600}}},
  };
  for (const auto& [attributes, expected] : cases) {
    const Ref<Node> root = BuildNodes(fmt::format(R"(<Node size="1000" pivot="0,0"><Node {}/></Node>)", attributes));
    // Corners 0 and 2 are the lower left and the upper right, which together make the rectangle.
    const auto corners = root->Child(0)->WorldCorners();
    EXPECT_EQ((Rect{corners[0], corners[2]}), expected) << attributes;
  }
}

TEST_F(LayoutTest, ASpriteGivesItsNodeASizeAndAPivot) {
  // The same picture is named in three ways: by part of its path, by its bare name, and by a
  // longer path with another extension.
  const Ref<Node> root = BuildNodes(R"(<Node>
      <Decal name="Native" sprite="icons/coin"/>
      <Decal name="Wide" sprite="coin" width="80" active="false"/>
      <Node name="Own" size="5" pivot="center"><Decal sprite="UI/icons/coin.png" size="7"/></Node>
    </Node>)");
  // The pivot in the SVG counts down from the top, so 0,20 in a picture 20 high is its lower left
  // corner, and the rectangle starts at 0, 0.
  EXPECT_EQ(root->Find("Native")->LocalRect(), (Rect{{0, 0}, {40, 20}}));
  // With the width alone given, the height follows the picture's shape: 80 * 20 / 40 = 40. An
  // inactive node is measured too.
  EXPECT_EQ(root->Find("Wide")->Size(), Vec2(80, 40));
  EXPECT_FALSE(root->Find("Wide")->IsActiveSelf());
  // The node's own size and pivot win over those of the sprite. The inner Decal becomes a
  // component of Own rather than a child, and there size means its field, 7.
  EXPECT_EQ(root->Find("Own")->LocalRect(), (Rect{Vec2(-2.5f), Vec2(2.5f)}));
  EXPECT_EQ(root->Find("Own")->GetComponent<Decal>()->Size, 7);
}

TEST_F(LayoutTest, SetsEveryKindOfField) {
  // Attribute names match fields without regard to case, and so does the value wild. Numbers may
  // be parted by spaces or commas, points by semicolons, and a dot reaches into a nested record.
  // Fields too large for an attribute are written as child elements.
  const Ref<Node> root = BuildNodes(R"(<Tour name="Tour" mood="wild" numbers="1 2,3" points="1,2; 3,4" row="Card"
                                             first.seconds="0.5" enabled="false">
      <Stops><Item seconds="2" place="@A"/><Item/></Stops>
      <Named><Item key="home" place="@"/></Named>
      <Prices seed="5"><Item key="two words" value="6"/></Prices>
      <Finish blend="Additive"><Floats _Slider="0.25"/></Finish>
      <Decal name="A" tint="red/0.5">two\nlines for $$5</Decal>
    </Tour>)");
  const Tour& tour = *root->GetComponent<Tour>();
  EXPECT_EQ(tour.Mood, Mood::Wild);
  EXPECT_FALSE(tour.IsEnabled());
  EXPECT_THAT(tour.Numbers, ElementsAre(1, 2, 3));
  EXPECT_THAT(tour.Points, ElementsAre(Vec2(1, 2), Vec2(3, 4)));
  EXPECT_EQ(tour.Row->Root().Name(), "Card");
  EXPECT_EQ(tour.First.Seconds, 0.5f);
  ASSERT_EQ(tour.Stops.size(), 2u);
  EXPECT_EQ(tour.Stops[0].Place, root->Find("A"));
  // An empty Item still adds an entry, and it keeps the defaults of Stop.
  EXPECT_EQ(tour.Stops[1].Seconds, 1);
  // A bare @ stands for the node that the text belongs to, here the root.
  EXPECT_EQ(tour.Named.at("home").Place, root);
  // An attribute can serve as key and value at once, but a key with a space is no legal XML name
  // and needs an Item.
  EXPECT_THAT(tour.Prices, ElementsAre(Pair("seed", 5), Pair("two words", 6)));
  EXPECT_EQ(tour.Finish->Floats.at("_Slider"), 0.25f);
  // The raw string passes the backslash and the n on as two characters, which the layout reader
  // turns into a line break. A doubled dollar gives a plain one instead of starting a parameter.
  EXPECT_EQ(root->Find("A")->GetComponent<Decal>()->Text, "two\nlines for $5");
  EXPECT_EQ(root->Find("A")->GetComponent<Decal>()->Tint, (Color{1, 0, 0, 0.5f}));
}

TEST_F(LayoutTest, ReferencesLookNearbyFirstAndPreferTheirOwnFile) {
  const Ref<Node> root = BuildNodes(R"(<Node>
      <Tour target="@Title" decal="@Second/Title" decals="@Row/* @Deep"/>
      <Use template="Card" name="First"/>
      <Use template="Card" name="Second"/>
      <Node name="Row"><Decal name="A"/><Decal name="B"><Decal name="Deep"/><Node name="Title"/></Decal></Node>
    </Node>)");
  const auto decalAt = [&](std::string_view path) { return root->Find(path)->GetComponent<Decal>(); };
  const Tour& tour = *root->GetComponent<Tour>();
  // Both cards hold a Title as well, yet they come from another file, so the one written in this
  // text wins and the name is not ambiguous.
  EXPECT_EQ(tour.Target, root->Find("Row/B/Title"));
  // A path reaches into a template's nodes when it names the user first.
  EXPECT_EQ(tour.Decal, decalAt("Second/Title"));
  // The star takes the direct children of Row, A and B; Deep lies one level lower and has to be
  // named separately.
  EXPECT_THAT(tour.Decals, ElementsAre(decalAt("Row/A"), decalAt("Row/B"), decalAt("Row/B/Deep")));
  // A reference written in the template stays within its own copy, although another Title exists
  // in the second card.
  EXPECT_EQ(root->Find("First")->GetComponent<Tour>()->Decal, decalAt("First/Title"));
}

TEST_F(LayoutTest, ATemplateTakesParametersOverridesAndChildren) {
  const Ref<Node> root = BuildNodes(R"(<Node>
      <Use template="parts/Card"/>
      <Use template="parts/Card" name="Rich" hue="blue" text="你好" icon="coin" width="50">
        <Tour count="3"/>
        <Decal text="added"/>
        <Set node="Title" at="1,2" Size="9"/>
        <Node name="One"/><Node name="Two"/><Node name="Badge" into="Icon"/>
      </Use>
    </Node>)");
  // Without an icon the Icon node is not built at all, and the empty Slot leaves no node behind.
  EXPECT_THAT(ChildNames(root->Find("Card")), ElementsAre("Title", "Body"));
  EXPECT_EQ(root->Find("Card/Title")->GetComponent<Decal>()->Tint, Color::FromHex(0x880000));

  const Ref<Node> rich = root->Find("Rich");
  const Decal& title = *rich->Find("Title")->GetComponent<Decal>();
  // Giving the width alone replaces one half of the template's 200 by 300.
  EXPECT_EQ(rich->Size(), Vec2(50, 300));
  // The hue blue turns into blue-dark, which the theme writes as #008, short for #000088. Text and
  // tint come through parameters, and the size through Set.
  EXPECT_EQ(std::tie(title.Text, title.Tint, title.Size), std::tuple("你好", Color::FromHex(0x000088), 9));
  EXPECT_EQ(title.GetNode().AnchoredPosition(), Vec2(1, 2));
  // The template's root has a Tour already, so the one in the use changes that component's count
  // instead of adding a second. The Decal is new, which makes two.
  EXPECT_EQ(rich->Components().size(), 2u);
  EXPECT_EQ(rich->GetComponent<Tour>()->Count, 3);
  // Setting the count must not lose the reference that the template gave the same component.
  EXPECT_TRUE(rich->GetComponent<Tour>()->Decal);
  // Badge names another parent with into and is therefore missing from the slot's children.
  EXPECT_THAT(ChildNames(rich->Find("Body")), ElementsAre("Back", "One", "Two", "Front"));
  EXPECT_TRUE(rich->Find("Icon/Badge"));
}

TEST_F(LayoutTest, ATemplateCanBuildOnAnother) {
  // Framed is itself a use of Card, so its Frame and Slot land in Card's slot. It passes its own
  // title on as Card's text.
  Content.Write("layouts/parts/Framed.xml", R"(<Use template="Card" hue="blue" text="$title">
      <Params required="title target"/><Tour target="$target"/><Node name="Frame"/><Slot/></Use>)");
  EXPECT_EQ(Content.Bake(), "");
  const Ref<Node> root = BuildNodes(R"(<Node><Node name="Outside"/>
      <Use template="Framed" title="T" target="@Outside"><Use template="Card" name="Inner"/><Node name="Last"/></Use>
    </Node>)");
  EXPECT_EQ(root->Find("Framed/Title")->GetComponent<Decal>()->Text, "T");
  // The text @Outside travels through a parameter, but it is looked up from the layout that wrote
  // it, where Outside exists.
  EXPECT_EQ(root->Find("Framed")->GetComponent<Tour>()->Target, root->Find("Outside"));
  // From outside in: Back and Front are Card's, Frame is Framed's, and Inner and Last come from
  // the user. The slot inside Inner must not catch Last.
  EXPECT_THAT(ChildNames(root->Find("Framed/Body")), ElementsAre("Back", "Frame", "Inner", "Last", "Front"));
  // The target is listed as required and is missing here, which must throw rather than leave it
  // empty.
  EXPECT_THROW(BuildNodes(R"(<Use template="Framed" title="T"/>)"), ContentError);
}

TEST_F(LayoutTest, ASlotIsOnlyForTheUsersOfItsFile) {
  Content.Write("layouts/parts/Plain.xml", "<Node/>");
  // Two slots are in reach: the one inside Card, which belongs to Card's users, and the one in
  // Window's Body. Plain has none, so the children of this use simply join its root.
  Content.Write("layouts/parts/Window.xml", R"(<Use template="Plain"><Use template="Card"/>
      <Node name="Body"><Slot/></Node><Node name="Close"/></Use>)");
  EXPECT_EQ(Content.Bake(), "");
  const Ref<Node> root = BuildNodes(R"(<Use template="Window"><Node name="A"/><Node name="B" into="."/></Use>)");
  // A dot in into means the root of the template, so B follows Close instead of entering the slot.
  EXPECT_THAT(ChildNames(root), ElementsAre("Card", "Body", "Close", "B"));
  EXPECT_THAT(ChildNames(root->Find("Body")), ElementsAre("A"));
}

TEST_F(LayoutTest, StylesLieUnderAnElementsOwnAttributes) {
  // The style is written after the tint on purpose: the order of attributes must not decide, and
  // blue has to win over the red inherited from title.
  const Ref<Node> node = BuildNodes(R"(<Decal tint="blue" style="small"/>)");
  EXPECT_EQ(node->Size(), Vec2(300, 80));
  EXPECT_EQ(node->GetComponent<Decal>()->Size, 28);
  EXPECT_EQ(node->GetComponent<Decal>()->Tint, ThemeColor("blue"));
  EXPECT_EQ(ThemeColor("blue"), Color::FromHex(0x0000FF));
}

TEST_F(LayoutTest, EachMistakeStopsTheBakeAtItsLine) {
  // The file under test is Broken itself, so naming it as a template or as the Row asset makes a
  // circle. The first is found while expanding templates, the second among the needs of assets,
  // hence the two wordings.
  const std::pair<std::string, std::string> cases[] = {
      {"<Node name=A/>", "bad XML"},
      {"<Decall/>", "there is no component <Decall>"},
      {R"(<Tour speed="1"/>)", "Tour has no field 'speed'"},
      {R"(<Node name="A" tint="red"/>)", "no attribute or parameter 'tint'"},
      {R"(<Tour count="256"/>)", "from 0 to 255"},
      {R"(<Tour mood="Sad"/>)", "one of Calm, Wild"},
      {R"(<Tour><Stops><Item seconds="soon"/></Stops></Tour>)", "'soon' is not a number"},
      {R"(<Decal tint="pink"/>)", "'pink' is not a colour"},
      {R"(<Decal style="huge"/>)", "no style 'huge'"},
      {R"(<Node anchor="middle"/>)", "not a valid anchor"},
      {R"(<Decal sprite="icons/gem"/>)", "no asset 'icons/gem'"},
      {R"(<Decal sprite="parts/Card"/>)", "is not a Sprite"},
      {R"(<Tour target="@Nobody"/>)", "no node 'Nobody'"},
      {R"(<Tour decal="@"/>)", "has no Decal"},
      {R"(<Tour target="@A"/><Node name="A"/><Node name="A"/>)", "several nodes are called 'A'"},
      {"<Demanding/>", "Demanding needs 'Target'"},
      {R"(<Decal text="$nothing"/>)", "no parameter 'nothing'"},
      {R"(<Use template="Nothing"/>)", "no asset 'Nothing.layout'"},
      {R"(<Use template="Broken"/>)", "uses itself"},
      {R"(<Tour row="Broken"/>)", "needs itself"},
      {R"(<Use template="Card" icon="gem"/>)", "no asset 'gem'"},
      {R"(<Use template="Card"><Set node="Nobody"/></Use>)", "no node 'Nobody'"},
  };
  for (const auto& [element, message] : cases) {
    Content.Write("layouts/View/Broken.xml", fmt::format("<Node>\n\n{}\n</Node>", element));
    EXPECT_THAT(Content.Bake(), AllOf(StartsWith("content/layouts/View/Broken.xml:3: "), HasSubstr(message)));
  }
}

TEST_F(LayoutTest, AMistakeWithinATemplateNamesItsUserToo) {
  Content.Write("layouts/View/Home.xml", "<Node>\n<Use template='Card'\n hue='pink'/></Node>");
  EXPECT_EQ(Content.Bake(),
            "content/layouts/parts/Card.xml:4: tint: 'pink-dark' is not a colour"
            " (used at content/layouts/View/Home.xml:2)\n");
}

TEST_F(LayoutTest, ComponentChecksBlameThePlaceOfTheText) {
  // A check added to the plan sees components during the bake, and what it throws becomes a
  // message. Other components must pass, hence the test for null after the cast.
  Content.Plan.ComponentChecks.push_back([](Component& component, const SourcePosition&) {
    const auto* decal = dynamic_cast<Decal*>(&component);
    if (decal && decal->Text == "☃") throw std::runtime_error("no glyph");
  });
  Content.Write("layouts/View/Home.xml", "<Node>\n<Use template='Card'\n text='☃'/></Node>");
  EXPECT_EQ(Content.Bake(), "content/layouts/View/Home.xml:3: no glyph\n");
}

}  // namespace
}  // namespace sprout
