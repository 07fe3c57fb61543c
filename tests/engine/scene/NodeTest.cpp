/*
 * Checks the life cycle of nodes and components, their layout, reparenting, cloning and scene
 * changes. Probe records each hook it receives and then runs a callback, through which tests
 * destroy, move or add nodes in the middle of a hook. Tests keep a shared copy of the record, so
 * they can read it after the probe has gone and tell from its use count whether the probe was
 * really freed.
 */
#include "engine/scene/SceneTree.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

// Writes down its hooks, and can be made to do something in them.
class Probe : public Component {
 public:
  // Empties the record as it returns it, so each expectation covers just the hooks since the last
  // call.
  std::string TakeHooks() { return std::exchange(*Hooks, {}); }

  std::shared_ptr<std::string> Hooks = std::make_shared<std::string>();
  std::function<void(std::string_view)> During;
  Ref<Node> Target;
  std::vector<Ref<Probe>> Friends;
  bool SawTargetOnWaking = false;

 protected:
  void Awake() override {
    // Noted on waking, because a reference filled in later would look correct by the time a test
    // could check it.
    SawTargetOnWaking = bool(Target);
    Note("awake");
  }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnRectResized() override { Note("resized"); }

 private:
  void Note(std::string_view hook) {
    *Hooks += std::string(hook) + ' ';
    // Runs after the hook is recorded, since the callback may throw or destroy this probe.
    if (During) During(hook);
  }

  // The clone test relies on the references listed here being carried over and redirected.
  FIELDS_DERIVED(Probe, Component, Target, Friends)
};

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_LT(glm::distance(actual, expected), 0.01f) << actual.x << ',' << actual.y << ',' << actual.z;
}

using NodeTest = EngineTest;

TEST_F(NodeTest, HooksFollowActivationAndDestroyWaitsForTheFrameToEnd) {
  const Ref<Node> parent = Node::Create("Parent");
  parent->SetActive(false);
  const Ref<Probe> probe = Node::Create("Child", parent)->AddComponent<Probe>();
  const auto hooks = probe->Hooks;
  RunFrames();
  EXPECT_EQ(probe->TakeHooks(), "");

  parent->SetActive(true);
  // Waking and enabling happen inside SetActive itself; start waits for the next frame.
  EXPECT_EQ(probe->TakeHooks(), "awake enable ");
  RunFrames();
  EXPECT_EQ(probe->TakeHooks(), "start update late ");

  probe->SetEnabled(false);
  RunFrames();
  probe->SetEnabled(true);
  parent->Destroy();
  // Destroy merely marks the node, so the probe lives through one more frame and still gets its
  // update and late hooks.
  EXPECT_TRUE(probe);
  RunFrames();
  // Enabling again brings neither a second awake nor a second start, and the frame spent disabled
  // leaves no update.
  EXPECT_EQ(*hooks, "disable enable update late disable destroy ");
  EXPECT_FALSE(probe);
  EXPECT_EQ(hooks.use_count(), 1);
}

TEST_F(NodeTest, ANodeMayBeDestroyedFromAnyOfItsOwnHooks) {
  for (const std::string_view fatal : {"awake", "enable", "start", "update", "late", "resized", "disable", "destroy"}) {
    const Ref<Node> node = Node::Create("Doomed");
    node->SetActive(false);
    const Ref<Probe> probe = node->AddComponent<Probe>();
    const auto hooks = probe->Hooks;
    probe->During = [&](std::string_view hook) {
      // Destroys the node at once while one of its own components is still running a hook, so the
      // caller must cope with both disappearing beneath it.
      if (hook == fatal) node->DestroyNow();
    };
    node->SetActive(true);
    RunFrames();
    // Where the node has survived so far, this provokes the resized hook, and destroying the probe
    // below provokes disable and destroy.
    if (node) node->SetSize({5, 5});
    if (probe) probe->DestroyNow();
    RunFrames();
    EXPECT_FALSE(node) << fatal;
    EXPECT_THAT(*hooks, testing::EndsWith("destroy ")) << fatal;
    // First and last occurrence coincide when the hook was heard exactly once, even if destruction
    // was requested again from within it.
    EXPECT_EQ(hooks->find("destroy"), hooks->rfind("destroy")) << fatal;
    EXPECT_EQ(hooks.use_count(), 1) << fatal;
  }
}

TEST_F(NodeTest, AThrowingHookStopsNoOtherComponent) {
  const Ref<Node> node = Node::Create("Node");
  // The first probe throws in update; its neighbour on the same node must still get that update
  // and the late one after it.
  node->AddComponent<Probe>()->During = [](std::string_view hook) {
    if (hook == "update") throw std::runtime_error("blight");
  };
  const Ref<Probe> bystander = node->AddComponent<Probe>();
  ExpectError("Exception in Probe: blight");
  RunFrames();
  EXPECT_EQ(bystander->TakeHooks(), "awake enable start update late ");
}

TEST_F(NodeTest, AChildMovedAwayByADyingParentSurvives) {
  const Ref<Node> parent = Node::Create("Parent");
  const Ref<Node> child = Node::Create("Child", parent);
  const Ref<Probe> passenger = child->AddComponent<Probe>();
  parent->AddComponent<Probe>()->During = [&](std::string_view hook) {
    // The child leaves while its parent's destroy hook runs, so the parent must not go on to
    // destroy children from a list taken earlier.
    if (hook == "destroy") child->SetParent(nullptr);
  };
  parent->DestroyNow();
  ASSERT_TRUE(passenger);
  EXPECT_TRUE(passenger->IsActiveAndEnabled());
}

TEST_F(NodeTest, ANodeTakenBackByADyingParentHearsOfItsEndToo) {
  const Ref<Node> parent = Node::Create("Parent");
  const Ref<Probe> lent = Node::Create("Lent")->AddComponent<Probe>();
  const auto hooks = lent->Hooks;
  parent->AddComponent<Probe>()->During = [&](std::string_view hook) {
    // The opposite case: a node joins the parent after its destruction has begun, and must still
    // be disabled and destroyed with it.
    if (hook == "destroy") lent->GetNode().SetParent(parent);
  };
  parent->DestroyNow();
  EXPECT_FALSE(lent);
  EXPECT_EQ(*hooks, "awake enable disable destroy ");
}

// The node's components are walked in place while they die, so one hook may shorten or lengthen the list under it.
TEST_F(NodeTest, EveryComponentHearsOfItsEndOnceWhateverItsNeighboursDoInTheirs) {
  enum class Deed { DestroyNext, DestroyPrevious, AddOne };
  for (const Deed deed : {Deed::DestroyNext, Deed::DestroyPrevious, Deed::AddOne}) {
    const Ref<Node> node = Node::Create("Node");
    std::vector<Ref<Probe>> probes;
    std::vector<std::shared_ptr<std::string>> hooks;
    for (int made = 0; made < 4; ++made) {
      probes.push_back(node->AddComponent<Probe>());
      hooks.push_back(probes.back()->Hooks);
    }
    // The second of four has neighbours on both sides, so its deeds can shift the list before or
    // after the current position.
    probes[1]->During = [&](std::string_view hook) {
      if (hook != "destroy") return;
      if (deed == Deed::DestroyNext) probes[2]->DestroyNow();
      if (deed == Deed::DestroyPrevious) probes[0]->DestroyNow();
      if (deed == Deed::AddOne) node->AddComponent<Probe>();
    };
    node->DestroyNow();
    for (size_t index = 0; index < hooks.size(); ++index) {
      EXPECT_EQ(*hooks[index], "awake enable disable destroy ") << int(deed) << ' ' << index;
      EXPECT_FALSE(probes[index]) << int(deed) << ' ' << index;
    }
    RunFrames();
    for (const auto& each : hooks) {
      // After a frame the vector must hold the last reference to each record, which shows that no
      // dead probe is still kept.
      EXPECT_EQ(each.use_count(), 1) << int(deed);
    }
  }
}

TEST_F(NodeTest, RectanglesFollowTheirAnchorsAtOnce) {
  const Ref<Node> parent = Node::Create("Parent");
  const Ref<Node> bar = Node::Create("Bar", parent);
  bar->SetPlacement({.AnchorMin = {0, 1}, .AnchorMax = {1, 1}, .Pivot = {0.5f, 1}, .SizeDelta = {-20, 50}});
  const Ref<Probe> probe = bar->AddComponent<Probe>();
  // Drops the hooks from creation, so that the resize below stands alone.
  probe->TakeHooks();

  parent->SetSize({200, 400});
  EXPECT_EQ(probe->TakeHooks(), "resized ");
  // The anchors span the parent's full width, so the width is 200 - 20 = 180; vertically they
  // coincide, which leaves the height at 50.
  EXPECT_EQ(bar->Size(), Vec2(180, 50));
  // With the parent centred, its top is at 200. The bar hangs from there by its top pivot, so its
  // lower left corner is at (-90, 150).
  ExpectNear(bar->WorldCorners()[0], {-90, 150, 0});
  parent->SetPivot({0, 0});
  // Moving the parent's pivot to its lower left shifts the whole rectangle by (100, 200), and the
  // bar's upper right corner from (90, 200) to (190, 400).
  ExpectNear(bar->WorldCorners()[2], {190, 400, 0});
}

TEST_F(NodeTest, ReparentingCanKeepTheWorldPoseAndRefusesCycles) {
  const Ref<Node> from = Node::Create("From");
  from->SetPlacement(
      {.AnchoredPosition = {100, 0}, .SizeDelta = {80, 60}, .EulerAngles = {0, 30, 90}, .Scale = Vec3(2)});
  const Ref<Node> to = Node::Create("To");
  // The scales are uniform on both sides, so the card's pose can be kept exactly, with a relative
  // scale of 2 / 0.5 = 4. Uneven scales under rotation could need a shear.
  to->SetPlacement({.SizeDelta = {500, 500}, .EulerAngles = {20, 0, -45}, .Scale = Vec3(0.5f)});
  const Ref<Node> card = Node::Create("Card", from);
  card->SetPlacement(Placement::Fill());
  const auto corners = card->WorldCorners();

  card->SetParent(to, Keep::WorldPose);
  for (size_t corner = 0; corner < corners.size(); ++corner) {
    ExpectNear(card->WorldCorners()[corner], corners[corner]);
  }
  // The card is now a child of this node, so the move would close a loop.
  EXPECT_THROW(to->SetParent(card), std::invalid_argument);
  EXPECT_EQ(card->Path(), "To/Card");
}

TEST_F(NodeTest, ACardTurnedAboutYFacesTheOtherWay) {
  const Ref<Node> card = Node::Create("Card");
  card->SetLocalEulerAngles({0, 180, 0});
  ExpectNear(card->Forward(), {0, 0, -1});
  ExpectNear(card->WorldToLocal({10, 5, 0}), {-10, 5, 0});
}

TEST_F(NodeTest, AClonePointsAtItsOwnPartsAndStillAtOutsiders) {
  const Ref<Probe> outsider = Node::Create("Outsider")->AddComponent<Probe>();
  const std::shared_ptr<Node> original = Node::CreateTemplate("Card");
  const Ref<Probe> probe = original->AddComponent<Probe>();
  probe->Target = Node::Create("Face", original);
  probe->Target->SetActive(false);
  // One friend lies inside the template and one outside: the clone must redirect the first and
  // leave the second alone.
  probe->Friends = {probe->Target->AddComponent<Probe>(), outsider};

  const Ref<Node> clone = original->Clone();
  const Ref<Probe> copy = clone->GetComponent<Probe>();
  // The template has not woken, and the clone's hooks went into a record of its own.
  EXPECT_EQ(probe->TakeHooks(), "");
  EXPECT_TRUE(copy->SawTargetOnWaking);
  EXPECT_EQ(copy->Target, clone->Find("Face"));
  EXPECT_FALSE(copy->Target->IsActiveSelf());
  EXPECT_THAT(copy->Friends, testing::ElementsAre(copy->Target->GetComponent<Probe>(), outsider));
  // The copied face is inactive, so the plain search finds one probe and the wider one finds two.
  EXPECT_EQ(clone->GetComponentsInChildren<Probe>().size(), 1u);
  EXPECT_EQ(clone->GetComponentsInChildren<Probe>(Search::IncludeInactive).size(), 2u);
}

TEST_F(NodeTest, ANewSceneSparesOnlyWhatIsKept) {
  const Ref<Node> old = Node::Create("Old");
  // Placed under a node that will be destroyed, so keeping it must also save it from its parent's
  // end.
  const Ref<Node> kept = Node::Create("Kept", old);
  kept->KeepAcrossScenes();
  const std::shared_ptr<Node> scene = Node::CreateTemplate("Scene");
  const Ref<Probe> first = Node::Create("First", scene)->AddComponent<Probe>();
  first->Target = Node::Create("Second", scene);

  SceneTree::Get().ReplaceScene("Garden", scene.get());
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
  EXPECT_EQ(SceneTree::Get().FindComponent<Probe>()->Target, SceneTree::Get().Find("Second"));
  // Kept, First and Second account for all three, so neither the old parent nor an extra node for
  // the scene's root remains.
  EXPECT_EQ(SceneTree::Get().CountNodes(), 3);
}

}  // namespace
}  // namespace sprout
