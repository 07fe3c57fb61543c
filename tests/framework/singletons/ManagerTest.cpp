/*
 * Checks how the bases for managers create, keep and give up their single instances. Three small
 * managers count or record their set-up, and the tests restart the engine, replace scenes or
 * destroy nodes to see which instances last.
 */
#include "framework/singletons/DontDestroy.h"
#include "framework/singletons/MgrBase.h"
#include "framework/singletons/MgrMonoBase.h"
#include "framework/singletons/SingletonBase.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

class Gardener : public MgrBase<Gardener> {
 public:
  int Hirings = 0;
  bool OnDuty = true;

 protected:
  // Asking for the instance in here works only because it is stored before the hook is called.
  // Otherwise this call would start creating it again.
  void OnCreateMge() override { ++Instance()->Hirings; }
  bool InstanceHook() override { return OnDuty; }
};

class Sprinkler : public MgrMonoBase<Sprinkler> {
 public:
  int Setups = 0;

 protected:
  void InitMgr() override { ++Setups; }
};

class Almanac : public SingletonBase<std::string, Almanac> {
 protected:
  void OnInit() override { *Instance() += "spring"; }
};

using ManagerTest = EngineTest;

TEST_F(ManagerTest, APlainManagerIsMadeOnceARunAndCanHide) {
  const Ref<Gardener> gardener = Gardener::Instance();
  gardener->OnDuty = false;
  // The hook hides the instance without destroying it, so the same one returns below.
  EXPECT_FALSE(Gardener::Instance());
  gardener->OnDuty = true;
  EXPECT_EQ(Gardener::Instance(), gardener);
  EXPECT_EQ(gardener->Hirings, 1);
  Restart();
  EXPECT_FALSE(gardener);
  EXPECT_FALSE(Gardener::HasInstance());
}

TEST_F(ManagerTest, AComponentManagerRemovesStraysOutlivesScenesAndIsRemade) {
  // A copy that was not made through Instance does not become the manager and is gone after the
  // frames below.
  const Ref<Sprinkler> stray = Node::Create("Stray")->AddComponent<Sprinkler>();
  const Ref<Sprinkler> first = Sprinkler::Instance();
  RunFrames();
  EXPECT_FALSE(stray);
  SceneTree::Get().ReplaceScene("Another");
  EXPECT_EQ(first->GetNode().Name(), "Mgr:[Sprinkler]");

  first->GetNode().DestroyNow();
  EXPECT_TRUE(GameObjectExtend::IsNotNull(first));
  // Set-ups are counted per object, so 1 means a new component, not the old one set up twice.
  EXPECT_EQ(Sprinkler::Instance()->Setups, 1);
}

TEST_F(ManagerTest, AServiceIsStoredBeforeItIsSetUp) {
  Almanac::Instance();
  EXPECT_EQ(*Almanac::Instance(), "spring");
}

TEST_F(ManagerTest, AHooklessComponentAndAMarkedNodeOutliveScenes) {
  const Ref<Component> sole = SingletonMonoBase<DontDestroy>::Instance();
  const Ref<Component> marked = Node::Create("Marked")->AddComponent<DontDestroy>();
  SceneTree::Get().ReplaceScene("Another");
  EXPECT_EQ(sole->GetNode().Name(), "Mgr::DontDestroy");
  EXPECT_TRUE(marked);
}

}  // namespace
}  // namespace sprout
