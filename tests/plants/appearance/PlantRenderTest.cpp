/*
 * Draws plant skins under a Target node and checks the views that result: position, scale,
 * picture, reuse and behaviour on damaged data. Most tests write a small skin by hand, with chosen
 * keys and parents, and pass it to RenderSnapshotToUI; one grows a real plant and draws it with
 * RenderCultivate. Views are found again by node key through ViewOf and PictureOf. The last test
 * leaves the renderer aside and bakes its own atlas for a seed image.
 */
#include "game/startup/assets/DefaultPackage.h"
#include "plants/appearance/NodeSkins.h"
#include "plants/appearance/RenderSystem.h"
#include "support/CropTest.h"

namespace sprout {
namespace {

using enum PlantNodeType;

class PlantRenderTest : public CropTest {
 protected:
  // Called for its effect alone, since the result is dropped.
  PlantRenderTest() { Crop(); }

  std::vector<Ref<PlantNode>> Views() const { return Target->GetComponentsInChildren<PlantNode>(); }
  Ref<PlantNode> ViewOf(uint64_t key) const {
    for (const Ref<PlantNode>& view : Views()) {
      if (view->Key() == key) return view;
    }
    return nullptr;
  }
  // The key must belong to a part that has been drawn with a picture: ViewOf gives null for an
  // unknown key, and nothing here checks for it.
  std::string PictureOf(uint64_t key) const { return ViewOf(key)->CachedImage()->GetSprite()->Location(); }

  Ref<Node> Target = Node::Create("Target");
};

TEST_F(PlantRenderTest, JoinsPartsAtTheirPointsInAnyOrder) {
  PlantSkinData skin;
  // Children are stored before their parents on purpose, so the renderer cannot rely on the order
  // of the nodes to join them.
  skin.Upsert({.Key = 3, .ParentKey = 2, .NodeType = Fruit, .GrowthPointIndex = 2});
  skin.Upsert({.Key = 4, .ParentKey = 2, .NodeType = Leaf, .GrowthPointIndex = 2});
  skin.Upsert({.Key = 2, .ParentKey = 1, .NodeType = Branch, .GrowthPointIndex = 0});
  skin.Upsert({.Key = 1, .NodeType = Root});
  RenderSystem::Instance()->RenderSnapshotToUI(skin, 0, Target, E_PlantQuality::A, 2, 0, 1, 3, 0.5f);

  const Node& branch = ViewOf(2)->GetNode();
  const Node& fruit = ViewOf(3)->GetNode();
  EXPECT_EQ(branch.WorldPosition(), Vec3(0, 20, 0));
  EXPECT_EQ(branch.Pivot(), Vec2(0.5f, 0));
  EXPECT_EQ(fruit.LocalPosition(), Vec3(4, 30, 0));
  // Scales multiply down the tree: 2 × 0.5 = 1 for the fruit here, and 2 × 3 = 6 for the leaf
  // below.
  EXPECT_FLOAT_EQ(fruit.WorldScale().x, 1);
  // The point one unit above the fruit's origin keeps the same world x, so the branch's tilt is
  // not passed on.
  EXPECT_NEAR(fruit.LocalToWorld({0, 1, 0}).x, fruit.WorldPosition().x, 1e-3) << "it hangs upright";
  EXPECT_EQ(fruit.SiblingIndex(), 1);
  EXPECT_EQ(ViewOf(4)->GetNode().LocalPosition(), Vec3(0)) << "a leaf does not take a flower's point";
  EXPECT_FLOAT_EQ(ViewOf(4)->GetNode().WorldScale().x, 6);
}

TEST_F(PlantRenderTest, ChoosesPicturesBySourceGradeAndEvolution) {
  PlantSkinData skin;
  skin.Upsert({.Key = 1, .NodeType = Leaf, .HasSourceCropId = true, .SourceCropId = 1, .SpriteIndex = 1});
  skin.Upsert({.Key = 2, .NodeType = Fruit, .SpriteIndex = PackedSpriteIndex{1, 1, 1}.Pack()});
  // Atlas 5 and sprite 99 are out of range, so the fruit falls back to picture a of the jade atlas
  // instead of failing.
  skin.Upsert({.Key = 3, .NodeType = Fruit, .SpriteIndex = PackedSpriteIndex{1, 5, 99}.Pack()});
  skin.Upsert({.Key = 4, .NodeType = Seed});
  using enum E_PlantQuality;
  // The general grade is D, but S is given for the leaves alone, so the leaf comes from the lush
  // atlas. The second call below gives no such override and the leaf returns to the part atlas.
  RenderSystem::Instance()->RenderSnapshotToUI(skin, 0, Target, D, Any, S, Any, 1, 1, 1, 1, 1);
  EXPECT_THAT(PictureOf(1), testing::HasSubstr("crop1/lush/B"));
  EXPECT_THAT(PictureOf(2), testing::HasSubstr("crop0/moss/B"));
  EXPECT_THAT(PictureOf(3), testing::HasSubstr("crop0/jade/a"));
  EXPECT_FALSE(ViewOf(4)->CachedImage()->IsEnabled());

  RenderSystem::Instance()->RenderSnapshotToUI(skin, 0, Target, D);
  EXPECT_THAT(PictureOf(1), testing::HasSubstr("crop1/part/B"));
}

TEST_F(PlantRenderTest, RecyclesItsPartsAndDestroysStrangers) {
  UserCultivateData plant = NewPlant();
  Grow(plant);
  const Ref<RenderSystem> renderer = RenderSystem::Instance();
  renderer->plantRoot = Target;
  renderer->RenderCultivate(plant, 0.5f, 1, 1, 1, 1, true);
  EXPECT_EQ(Target->LocalScale().x, 0.5f);
  const std::vector<Ref<PlantNode>> first = Views();
  ASSERT_EQ(std::ssize(first), plant.PlantSkinData->Count());

  // Hung below a view that will be reused, so the second drawing has to clean recycled parts as
  // well as the root.
  const Ref<Node> stranger = Node::Create("Stranger", first.back()->GetNode());
  renderer->RenderCultivate(plant, 0.5f, 1, 1, 1, 1, false);
  RunFrames(2);
  EXPECT_FALSE(stranger);
  EXPECT_EQ(Target->LocalScale(), Vec3(1));
  // The same view objects come back, though perhaps in another order.
  EXPECT_THAT(Views(), testing::UnorderedElementsAreArray(first));

  renderer->Clear();
  EXPECT_EQ(Target->ChildCount(), 0);
  // The first view can still be read after Clear, so it was kept for reuse, with its key and
  // sprite released.
  EXPECT_FALSE(first.front()->IsBound() || first.front()->CachedImage()->GetSprite());
}

TEST_F(PlantRenderTest, SurvivesADamagedSkinAndAMissingTemplate) {
  PlantSkinData skin;
  // Branches 1 and 2 name each other as parent. The renderer has to break that loop and still draw
  // both; the part of type 77 is reported and left out.
  skin.Upsert({.Key = 1, .ParentKey = 2, .NodeType = Branch});
  skin.Upsert({.Key = 2, .ParentKey = 1, .NodeType = Branch, .VariantIndex = 99});
  skin.Upsert({.Key = 3, .ParentKey = 1, .NodeType = PlantNodeType(77)});
  ExpectError("has no template");
  RenderSystem::Instance()->RenderSnapshotToUI(skin, 0, Target, E_PlantQuality::A);
  EXPECT_EQ(Views().size(), 2u);
}

TEST_F(PlantRenderTest, ASeedSkinTakesTheNearestEntry) {
  Content.Write("art/AlwaysRes/seeds.svg",
                R"(<svg data-atlas="true"><symbol id="big" viewBox="0 0 8 16" data-pivot="2,16"><g/></symbol></svg>)");
  // The picture has to be written before the restart and the bake, and the baked package put in
  // use before the nodes are built.
  Restart();
  ASSERT_EQ(Content.Bake(), "");
  UseShippedPackage();
  const Ref<Node> seed = BuildNodes(R"(<Image><SeedNodeSkin image="@"><seedNodeDataList>
      <Item imageAtlasPath="seeds.spriteatlas" imageName="lost"/><Item imageAtlasPath="seeds.spriteatlas" imageName="big"/>
    </seedNodeDataList></SeedNodeSkin></Image>)");
  // Index 7 is past the end and takes the last entry, "big"; -1 below takes the first, "lost",
  // which is missing. The failed call leaves the size and pivot of "big" in place.
  seed->GetComponent<SeedNodeSkin>()->Init(nullptr, 7);
  ExpectError("图集中找不到 sprite: lost");
  seed->GetComponent<SeedNodeSkin>()->Init(nullptr, -1);
  EXPECT_EQ(seed->Size(), Vec2(8, 16));
  // The pivot 2,16 is measured from the top left of an 8 × 16 box: 2 / 8 = 0.25, and 16 down is
  // the bottom edge, 0.
  EXPECT_EQ(seed->Pivot(), Vec2(0.25f, 0));
}

}  // namespace

}  // namespace sprout
