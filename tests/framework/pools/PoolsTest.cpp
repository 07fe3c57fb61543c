/*
 * Checks that pooled objects are reused, parked and destroyed as their users expect. The first
 * fixture bakes small layouts and loads them into the shared manager, which finds templates by
 * name and tells copies apart by group and sub table. The second builds templates as nodes and
 * hands them to pools that the test owns. Frames are run wherever destruction has to be complete
 * before the check.
 */
#include "engine/fields/TypeRegistry.h"
#include "framework/pools/GamePoolManager.h"
#include "framework/pools/MiniGameObjectPool.h"
#include "game/startup/assets/DefaultPackage.h"
#include "support/Content.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

struct Spark : GamePoolAbstract {
  // Counts set-ups, so that a reused copy can be told from one that was set up again.
  void OnPool_Init() override { ++Inits; }
  int Inits = 0;
};

class GamePoolTest : public EngineTest {
 protected:
  GamePoolTest() {
    TypeRegistry::Get().Add<Spark>();
    _content.Write("layouts/GamePool/UI/Spark.xml", "<Spark/>");
    _content.Write("layouts/GamePool/UI/Plain.xml", "<Node/>");
    _content.Write("layouts/GamePool/Object/Pot.xml", "<NonePoolObject/>");
    EXPECT_EQ(_content.Bake(), "");
    UseShippedPackage();
    _pool = GamePoolManager::Instance();
    _pool->LoadPoolObjects("UI/", "room");
  }

  // An empty sub table accepts a free copy of whichever sub table, while a named one does not take
  // copies of another.
  Ref<Spark> Take(std::string_view subTable = "") {
    return _pool->InstantiatePoolObject<Spark>("Spark", subTable, _stage);
  }

  TestContent _content;
  Ref<GamePoolManager> _pool;
  Ref<Node> _stage = Node::Create("Stage");
};

TEST_F(GamePoolTest, ReusesTheOldestThatFitsTheSubTable) {
  const Ref<Spark> red = Take("red");
  const Ref<Spark> blue = Take("blue");
  red->GetNode().SetLocalScale(Vec3(3));
  red->GetNode().SetLocalPosition({5, 5, 0});
  // Red is listed twice but must be stored once, or a later Take would hand it out while it is in
  // use.
  _pool->DestroyList<Spark>({red, red, blue});
  EXPECT_FALSE(red->GetNode().IsActiveSelf());

  EXPECT_THAT(Take("green"), testing::Not(testing::AnyOf(red, blue)));
  EXPECT_EQ(Take(), red);
  EXPECT_EQ(Take(), blue);
  EXPECT_NE(Take(), red);
  EXPECT_EQ(red->SubTable, "red");
  EXPECT_EQ(red->Inits, 1);
  EXPECT_EQ(red->GetNode().LocalScale(), Vec3(1));
  EXPECT_EQ(red->GetNode().WorldPosition(), Vec3(0));
  EXPECT_TRUE(red->GetNode().IsActiveInHierarchy());
}

TEST_F(GamePoolTest, ALayoutWithoutThePoolComponentIsNoTemplate) {
  EXPECT_FALSE(_pool->InstantiatePoolObject<Spark>("Plain", _stage));
  EXPECT_EQ(CountLogged("错误的从对象池实例化 </color> Plain"), 1);
}

TEST_F(GamePoolTest, PreloadingLeavesOneCopyAndTheFirstGroupKeepsTheTemplate) {
  _pool->LoadPoolObjects("UI/", "garden", 5);
  EXPECT_EQ(_pool->GetNode().ChildCount(), 1);
  // Room loaded the template first, so it stays when garden goes, and a new copy still belongs to
  // room.
  _pool->KillForGroup("garden");
  EXPECT_EQ(Take()->Group, "room");
}

TEST_F(GamePoolTest, KillingAGroupTakesItsObjectsAndTemplatesOnly) {
  _pool->LoadPoolObject("Object/Pot", "shed");
  const auto pot = _pool->InstantiatePoolObject<NonePoolObject>("Pot", _stage);
  const Ref<Spark> shown = Take();
  const Ref<Spark> recycled = Take();
  // Taken before the next line returns a copy, so this one is new and its death leaves the other
  // two alone.
  Take()->GetNode().DestroyNow();
  recycled->DestroyPoolObject();
  EXPECT_THAT(_pool->GetActiveObjectAll<Spark>("Spark"), testing::ElementsAre(shown));

  _pool->KillForGroup("room");
  RunFrames();
  EXPECT_FALSE(shown || recycled || _pool->SelectObject("Spark"));
  EXPECT_TRUE(pot && _pool->SelectObject("Pot"));
}

TEST_F(GamePoolTest, AnObjectThatIsDyingIsNeverHandedOutAgain) {
  const Ref<Spark> killed = Take();
  _pool->KillAll(false);
  // The object is already condemned. Were it accepted back, next would be that same object and be
  // gone after the frames.
  killed->DestroyPoolObject();
  const Ref<Spark> next = Take();
  RunFrames();
  EXPECT_TRUE(next);
}

class MiniPoolTest : public EngineTest {
 protected:
  Ref<Spark> MakeTemplate(std::string name) { return Node::Create(std::move(name), _stage)->AddComponent<Spark>(); }

  Ref<Node> _stage = Node::Create("Stage");
  Ref<Node> _store = Node::Create("Store");
};

TEST_F(MiniPoolTest, ReturningAFreeCopyAgainDoesNotHandItOutTwice) {
  MiniGameObjectPool<Spark> pool;
  pool.InitPool(MakeTemplate("Spark"), _store);
  const Ref<Spark> first = pool.Create();
  const Ref<Spark> second = pool.Create();
  pool.DestroyList(pool.ActivePool());
  pool.DestroyList({first, second});
  pool.Destroy(first);
  // Three returns of first and two of second leave one entry each.
  EXPECT_THAT(pool.FreePool(), testing::ElementsAre(second, first));
  // The template was moved into the store too, so it is the third child beside the two copies.
  EXPECT_EQ(_store->ChildCount(), 3);

  second->GetNode().DestroyNow();
  // Second is dead although it was on the free list, so it is passed over. The call after this
  // finds nothing free and makes a copy.
  EXPECT_EQ(pool.Create(), first);
  EXPECT_NE(pool.Create(), first);
  EXPECT_EQ(first->GetNode().Parent(), _stage);
  EXPECT_TRUE(first->IsActiveAndEnabled());
}

TEST_F(MiniPoolTest, ReusedCopiesStandInTheOrderInWhichTheyWereTaken) {
  MiniGameObjectPool<Spark> pool(MakeTemplate("Spark"));
  pool.Create();
  pool.Create();
  pool.DestroyAll();
  const Ref<Spark> first = pool.Create();
  const Ref<Spark> second = pool.Create();
  EXPECT_LT(first->GetNode().SiblingIndex(), second->GetNode().SiblingIndex());
}

TEST_F(MiniPoolTest, ReleasingDestroysEveryCopyButNotTheTemplate) {
  MiniGameObjectPool<Spark> pool(MakeTemplate("Spark"));
  pool.Create();
  pool.Destroy(pool.Create());
  pool.ReleasePool();
  RunFrames();
  EXPECT_EQ(_stage->ChildCount(), 1);
  EXPECT_TRUE(pool.Create()->IsActiveAndEnabled());
}

TEST_F(MiniPoolTest, EachKeyHasCopiesOfItsOwn) {
  MiniMultiGameObjectPool<int, Spark> pool(1);
  pool.Init(_store, _stage).RegisterPrefab(1, MakeTemplate("One")).RegisterPrefab(2, MakeTemplate("Two"));
  EXPECT_FALSE(pool.Create(3));
  const Ref<Spark> two = pool.Create(2);
  // The copy belongs to key 2, so returning it under key 1 does nothing. The call without a key
  // finds the right pool itself.
  pool.Destroy(1, two);
  EXPECT_TRUE(two->IsActiveAndEnabled());
  pool.Destroy(two);
  EXPECT_EQ(pool.Create(1)->GetNode().Name(), "One");
  EXPECT_EQ(pool.Create(2), two);

  pool.DestroyAll();
  EXPECT_EQ(_stage->ChildCount(), 0);
  pool.ReleasePool();
  RunFrames();
  EXPECT_FALSE(two || pool.ContainsKey(2));
}

}  // namespace
}  // namespace sprout
