/*
 * Opens and closes views through SW_Controller and checks the order in which their modules hear of
 * it. Panels are built from markup into templates in _config, and their Probe modules append each
 * hook as "Name.hook" to the Script singleton. A test can plant an action on such a step with On,
 * for instance to wait, throw or close the view in the middle of a sequence. Steps then returns
 * the trace and empties it, so each check covers what happened since the previous one. Destruction
 * shows up only after frames have run, which is why RunFrames precedes those checks. The last
 * tests cover configuration groups and the view helpers.
 */
#include "engine/core/Singletons.h"
#include "engine/core/Strings.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/ui/graphics/Canvas.h"
#include "game/startup/assets/DefaultPackage.h"
#include "support/Content.h"
#include "support/EngineTest.h"
#include "ui/view/CanvasNode.h"
#include "ui/view/SW_AbstractModule.h"
#include "ui/view/SW_Controller.h"
#include "ui/view/config/ViewConfigs.h"
#include "ui/view/helpers/TransformExtendUI.h"
#include "ui/view/helpers/UIKit.h"

namespace sprout {
namespace {

// Script's actions take a Probe&, while Probe::Note uses Script, so one of the two has to be
// declared ahead.
class Probe;

// What the probes have been through, and what they are to do on the way.
struct Script {
  std::vector<std::string> Steps;
  std::map<std::string, std::function<void(Probe&)>> On;
};

// The using-declarations make the inherited binders callable from the tests. Bag keeps the data of
// the latest open, so that a test can see which message reached which module.
class Probe : public SW_AbstractModule {
 public:
  using SW_AbstractModule::BindUIButton;
  using SW_AbstractModule::BindUIEvent;
  using SW_AbstractModule::BindUIPath;

  void OnEvent(const EventArg&) { Note("event"); }
  void OnClick() { Note("click"); }

  std::string Name;
  SW_ViewData Bag;

 private:
  void OnOpenView(const SW_ViewData& msgData) override {
    Bag = msgData;
    Note("open");
  }
  void OnCloseView() override { Note("close"); }
  void OnDestroyView() override { Note("destroy"); }
  void OnFocusActive() override { Note("focus"); }
  void OnFocusInactive() override { Note("blur"); }

  void Note(std::string_view hook) {
    Script& script = Singletons::Get<Script>();
    const std::string step = fmt::format("{}.{}", Name, hook);
    // The step is recorded before its action runs, so it stays in the trace even if the action
    // throws.
    script.Steps.push_back(step);
    // extract takes the action out of the map before calling it. It therefore runs once, and may
    // reopen the view or plant a new action for the same step without calling itself again or
    // being destroyed while it runs.
    if (const auto action = script.On.extract(step)) action.mapped()(*this);
  }

  FIELDS_DERIVED(Probe, SW_AbstractModule, Name)
};

// A, B and C are kept. Once is not, and Pair has the modules P and Q.
class ControllerTest : public EngineTest {
 protected:
  ControllerTest() {
    TypeRegistry::Get().Add<Probe>();
    for (const char* table : {"A", "B", "C", "Once"}) {
      AddPanel(table, fmt::format(R"(<Probe Name="{}"/>)", table), table != std::string("Once"));
    }
    // Q is written before P but carries prioritylevel 2, so the expected traces, with P first,
    // show that modules run by priority and not in document order.
    AddPanel("Pair", R"(<Probe Name="Q" prioritylevel="2"/><Probe Name="P"/>
      <Node name="List"><Button name="Item1"/><Node name="Item2"/><Button name="Item3"/></Node>)",
             true);
    // OrderRange is the highest layer a canvas takes: up to 10 goes to Low, up to 20 to Base and
    // up to 30 to High.
    _views.Init(_config, BuildNodes(R"(<Node>
      <Canvas name="Low"><CanvasNode Canvas="@" OrderRange="10"/></Canvas>
      <Canvas name="Base"><CanvasNode Canvas="@" OrderRange="20" IsBaseCanvas="true"/></Canvas>
      <Canvas name="High"><CanvasNode Canvas="@" OrderRange="30"/></Canvas>
    </Node>)")
                             ->GetComponentsInChildren<CanvasNode>());
  }

  void AddPanel(std::string_view table, std::string_view content, bool isKept) {
    // The live node serves only to make the template and is destroyed at the end. Table is left
    // unset, so the view is found by the name of this root.
    const Ref<Node> root =
        BuildNodes(fmt::format(R"(<Node name="{}"><SW_ModuleConnector DefaultStory="5"/>{}</Node>)", table, content));
    SW_ViewInfo& info = _config->GameViewList.emplace_back();
    info.View = std::make_shared<Layout>(root->CloneAsTemplate());
    info.autoLoad = isKept;
    info.isOnce = !isKept;
    root->DestroyNow();
  }

  // Since it was last asked.
  static std::string Steps() { return Join(std::exchange(Singletons::Get<Script>().Steps, {}), " "); }
  static void On(std::string step, std::function<void(Probe&)> action) { Singletons::Get<Script>().On[step] = action; }
  // Holds the connector's running sequence at the current step until someone calls Continue on it.
  static void Wait(Probe& probe) { probe.ViewConnector->Await(); }
  static Callback<> Note(std::string step) {
    return [step] { Singletons::Get<Script>().Steps.push_back(step); };
  }

  // Lists the canvas's children in sibling order with hidden ones in brackets: "(C)AB" means C is
  // hidden and B comes after A.
  std::string Children(int layer) const {
    std::string names;
    for (const auto& child : _views.GetCanvasParent(layer)->Children()) {
      names += child->IsActiveSelf() ? child->Name() : "(" + child->Name() + ")";
    }
    return names;
  }

  Ref<SW_ModuleConnector> Pair() const { return _views.GetView<SW_ModuleConnector>("Pair"); }

  std::shared_ptr<SW_ViewConfig> _config = std::make_shared<SW_ViewConfig>();
  SW_Controller _views;
};

TEST_F(ControllerTest, TheFocusStaysWithTheLatestView) {
  _views.OpenView("A");
  _views.OpenView("B");
  _views.OpenView("C");
  // The new view gains the focus before the old one loses it.
  EXPECT_EQ(Steps(), "A.open A.focus B.open B.focus A.blur C.open C.focus B.blur");
  _views.CloseView("A");
  EXPECT_EQ(Steps(), "A.close");
  _views.OpenView("B", {.SortingLayer = 0});
  // Opening an open view closes it first. The focus goes to the view opened last, even on layer 0.
  EXPECT_EQ(Steps(), "B.close B.open B.focus C.blur");
  _views.OpenView("Once");
  Steps();
  _views.CloseView("Once");
  RunFrames();
  // B was reopened after C, so the focus falls back to B.
  EXPECT_EQ(Steps(), "Once.close B.focus Once.blur Once.destroy");
}

TEST_F(ControllerTest, ViewsAreOrderedByLayerAndThenByAge) {
  _views.OpenView("A", {.SortingLayer = 9});
  _views.OpenView("B");
  _views.OpenView("C");
  EXPECT_EQ(Children(10), "BCA");
  _views.CloseView("C");
  _views.OpenView("B", {.SortingLayer = 9});
  // B now shares layer 9 with A and follows it as the later one.
  EXPECT_EQ(Children(10), "(C)AB");
  EXPECT_EQ(_views.OpenView("A", {.SortingLayer = 21})->GetNode().Parent()->Name(), "High");
  // No canvas reaches 31, so the base canvas takes the view.
  EXPECT_EQ(_views.OpenView("A", {.SortingLayer = 31})->GetNode().Parent()->Name(), "Base");
}

TEST_F(ControllerTest, ExtraInstancesAreDestroyedAndGroupsCloseTogether) {
  _views.OpenView("A");
  _views.OpenView("A", {.IsSinge = false});
  _views.OpenView("Once", {.Group = "g"});
  _views.OpenView("Once", {.Group = "g", .IsSinge = false});
  _views.OpenView("B");
  // An empty group name closes nothing, although A, A and B were opened without a group.
  _views.CloseViewWithGroup("");
  _views.CloseViewWithGroup("g");
  RunFrames();
  EXPECT_EQ(Children(10), "AAB");
  _views.CloseTableViews("A");
  RunFrames();
  // Both instances of A were closed; the extra one is destroyed and the kept one is merely hidden.
  EXPECT_EQ(Children(10), "(A)B");
  _views.OpenViewAndCloseOther("A");
  EXPECT_EQ(Children(10), "(B)A");
}

TEST_F(ControllerTest, PreloadingAndUnknownTables) {
  _views.PerLoadView();
  // A second preload adds nothing, whereas CacheView makes another A although one is already
  // there. Once is not preloaded.
  _views.PerLoadView();
  _views.CacheView("A");
  EXPECT_EQ(Children(20), "(A)(B)(C)(Pair)(A)");
  ExpectWarning("未找到指定table --- Nowhere");
  EXPECT_FALSE(_views.OpenView("Nowhere"));
  // No A is open, so the close does nothing and drops its callback.
  _views.CloseView("A", Note("dropped"));
  EXPECT_EQ(Steps(), "");
}

TEST_F(ControllerTest, AModuleHoldsTheOpenAndTheClose) {
  On("P.open", Wait);
  _views.OpenView("Pair", {.OnOpened = Note("opened")},
                  {SW_ViewData(1), SW_ViewData::CreateData("named", 2), SW_ViewData(3)});
  // Focus does not wait for the open sequence: both modules have it while Q is still unopened.
  EXPECT_EQ(Steps(), "P.open P.focus Q.focus");
  Pair()->Continue();
  // Nothing is waiting any more, so this second call adds no step.
  Pair()->Continue();
  EXPECT_EQ(Steps(), "Q.open opened");
  // The named message is not counted among the positional ones, so the second module receives 3
  // and not 2.
  EXPECT_EQ(Pair()->GetViewModuleList<Probe>().at(1)->Bag.GetValue<int>(0), 3);
  EXPECT_EQ(Pair()->GetMsg("named")->GetValue<int>(0), 2);

  On("P.close", Wait);
  _views.CloseView("Pair", Note("closed"));
  // The view counts as closed as soon as its close begins, but stays visible until the last module
  // is done.
  EXPECT_FALSE(_views.IsOpenedView("Pair"));
  EXPECT_EQ(Children(10), "Pair");
  Pair()->Continue();
  EXPECT_EQ(Steps(), "P.close Q.close closed");
  EXPECT_EQ(Children(10), "(Pair)");
}

TEST_F(ControllerTest, ASequenceThatWasReplacedStops) {
  On("P.open", [](Probe& probe) { probe.ViewConnector->CloseView(); });
  _views.OpenView("Pair", {.OnOpened = Note("opened")});
  // Closing inside P.open abandons the open: Q.open, the focus and the callback never come, yet
  // both modules hear the close.
  EXPECT_EQ(Steps(), "P.open P.close Q.close");

  On("P.open", [](Probe& probe) {
    Wait(probe);
    probe.ViewConnector->Continue();
  });
  _views.OpenView("Pair", {.OnOpened = Note("opened")});
  // A wait that is released within the same hook holds nothing up, so the whole open, callback
  // included, finishes before the focus is given.
  EXPECT_EQ(Steps(), "P.open Q.open opened P.focus Q.focus");

  On("P.close", Wait);
  _views.OpenView("Pair");
  // The reopen does not wait for P.close to be continued; the rest of the close runs at once. No
  // focus steps follow, since the view already had it.
  EXPECT_EQ(Steps(), "P.close Q.close P.open Q.open");
}

TEST_F(ControllerTest, AFailedOpenReachesTheCallerAndLeavesAViewThatCanBeClosed) {
  On("P.open", [](Probe&) { throw std::out_of_range("first"); });
  On("Q.open", [](Probe& probe) {
    Wait(probe);
    throw std::invalid_argument("second");
  });
  ExpectError("second");
  // P's failure does not keep Q from opening. The first exception goes to the caller and the one
  // thrown by Q is logged, while the opened callback is dropped.
  EXPECT_THROW(_views.OpenView("Pair", {.OnOpened = Note("opened")}), std::out_of_range);
  Pair()->Continue();
  _views.CloseView("Pair", Note("closed"));
  EXPECT_EQ(Steps(), "P.open Q.open P.focus Q.focus P.close Q.close closed");
}

TEST_F(ControllerTest, TheStandardMotionHoldsTheCloseAndMayHoldTheOpen) {
  AddPanel("Fading", R"(<PanelMotion holdsOpen="true"/>)", false);
  // The panel was added after the controller was set up, so the configuration has to be indexed
  // again before the view can be found.
  _config->OnInit();
  const Ref<SW_AbstractView> view = _views.OpenView("Fading", {.OnOpened = Note("opened")});
  RunSeconds(0.1);
  EXPECT_EQ(Steps(), "");
  RunSeconds(0.3);
  EXPECT_EQ(Steps(), "opened");

  _views.CloseView("Fading", Note("replaced"));
  RunSeconds(0.1);
  // Reopening during the closing motion keeps the same instance and discards the pending callback,
  // so "replaced" is never recorded.
  _views.OpenView("Fading");
  RunSeconds(1);
  _views.CloseView("Fading", Note("closed"));
  RunSeconds(0.1);
  EXPECT_TRUE(view);
  RunSeconds(0.2);
  EXPECT_FALSE(view);
  EXPECT_EQ(Steps(), "closed");
}

TEST_F(ControllerTest, ACloseCallbackMayOpenTheSameView) {
  for (const char* table : {"A", "Once"}) {
    const Ref<SW_AbstractView> view = _views.OpenView(table);
    _views.CloseView(table, [&] { _views.OpenView(table); });
    RunFrames();
    // For Once this means that the reopen also cancels the destruction that its close would lead
    // to.
    EXPECT_TRUE(view && view->IsOpen() && view->GetNode().IsActiveSelf()) << table;
  }
}

TEST_F(ControllerTest, AViewThatOutlastsItsConfigurationIsStillDestroyed) {
  const Ref<SW_ModuleConnector> view = _views.OpenView("Once").As<SW_ModuleConnector>();
  On("Once.close", Wait);
  // Nothing else here closes the view, so removing the configuration does. The close waits at its
  // hook and must still end in destruction when continued.
  _views.RemoveConfig(_config);
  view->Continue();
  RunFrames();
  EXPECT_FALSE(view);
}

TEST_F(ControllerTest, EventsReachAHiddenViewUntilItIsDestroyed) {
  _views.CacheView("Pair");
  const Ref<Probe> probe = _views.GetViewModule<Probe>("Pair");
  probe->BindUIEvent(7, &Probe::OnEvent);
  probe->BindUIButton("List/Item1", &Probe::OnClick);
  _views.EventManager()->SendEvent(7);
  probe->GetNode().Find("List/Item1")->GetComponent<Button>()->Clicked.Emit();
  _views.ClearAll();
  RunFrames();
  // The binding went with the probe, so this send adds no step.
  _views.EventManager()->SendEvent(7);
  EXPECT_EQ(Steps(), "P.event P.click P.destroy Q.destroy");
}

TEST_F(ControllerTest, BindingByPathReportsEachFault) {
  _views.CacheView("Pair");
  Probe& probe = *_views.GetViewModule<Probe>("Pair");
  std::vector<Ref<Button>> buttons;
  // With "*" the children lacking the wanted component are passed over, so Item2 is left out
  // without an error.
  probe.BindUIPath(buttons, "List", "*", 0);
  EXPECT_EQ(buttons.size(), 2u);
  std::vector<Ref<Node>> nodes;
  // The last argument is the first number tried: 2 binds Item2 and Item3, and the missing Item4
  // ends the search quietly.
  probe.BindUIPath(nodes, "List", "Item{n}", 2);
  EXPECT_EQ(nodes.size(), 2u);

  for (const char* error : {"无效的UI地址: Lost", "未包含组件: Button 字段名称：button", "指定路径无效 : Lost",
                            "指定路径下没有Button组件: List"}) {
    ExpectError(error);
  }
  Ref<Button> button;
  probe.BindUIPath(button, "Lost");
  probe.BindUIPath(button, "List/Item2", "button");
  probe.BindUIButton("Lost", &Probe::OnClick);
  probe.BindUIButton("List", &Probe::OnClick);
  ExpectError("未包含组件: Button");
  // From 1, Item1 is bound, but Item2 has no Button; that is reported and ends the search before
  // Item3. The two buttons bound earlier are replaced, leaving one.
  probe.BindUIPath(buttons, "List", "Item{n}", 1);
  EXPECT_EQ(buttons.size(), 1u);
}

TEST_F(ControllerTest, TheFirstConfigurationMakesAViewAndTheLastNamesTheDefault) {
  UseShippedPackage();
  const auto folder = std::make_shared<SW_Addressable_ViewConfig>();
  folder->AddressableViewPath = "\\View//";
  folder->DefaultView = "MaskPanel";
  folder->persistenceList = {"MaskPanel", "Absent"};
  _config->GameViewList.push_back(_config->GameViewList[0]);
  // Renames B's entry, so that MaskPanel exists in both configurations and the group has to
  // choose.
  _config->GameViewList[1].Table = "MaskPanel";
  ExpectError("View数据出现重名数据：A");
  _config->OnInit();
  folder->OnInit();

  SW_ViewConfigGroup group;
  EXPECT_TRUE(group.AddConfig(_config));
  EXPECT_TRUE(group.AddConfig(folder));
  EXPECT_FALSE(group.AddConfig(folder));
  EXPECT_TRUE(group.TryContainsKeyConfig("MaskPanel") == _config);
  EXPECT_TRUE(group.TryContainsKeyConfig("CommonTipPanel") == folder);
  EXPECT_EQ(group.GetDefaultViewTable(), "MaskPanel");
  EXPECT_EQ(group.GetCacheTables().back(), "Absent");
  // Tables in persistenceList are kept, others are used once. Absent shows that listed names are
  // passed on as they are.
  EXPECT_FALSE(folder->OnAddView("MaskPanel").IsOnce());
  EXPECT_TRUE(folder->OnAddView("CommonTipPanel").IsOnce());
}

using ViewHelpersTest = EngineTest;

TEST_F(ViewHelpersTest, PointsGoThroughTheRightCamera) {
  const Ref<Node> overlay = BuildNodes(R"(<Canvas layer="Overlay"><Image name="Dot" at="10,20" size="8"/></Canvas>)");
  const Ref<Node> ui = BuildNodes(R"(<Canvas><Node name="Dot" at="10,20"/></Canvas>)");
  Camera::Ui()->SetZoom(2);
  // The Dot stands at (10, 20) from a screen centre of (540, 960). An overlay ignores the camera,
  // while under the zoom of 2 the same offset becomes (20, 40).
  EXPECT_EQ(UIKit::GetUIScreenPos(overlay->Find("Dot")), Vec2(550, 980));
  EXPECT_EQ(UIKit::GetUIScreenPos(ui->Find("Dot")), Vec2(560, 1000));
  EXPECT_EQ(UIKit::GetUIScreenPos(Node::Create("Loose")), Vec2(0));
  // 100 units on screen shrink to 50 in the rect, because the Ui camera shows it at twice the
  // size.
  EXPECT_EQ(UIKit::World3DToRectLocalPos({100, 0, 0}, *ui, Camera::Game(), Camera::Ui()), Vec2(50, 0));
  EXPECT_TRUE(UIKit::IsPointerOverUI({550, 980}, overlay->GetComponent<Canvas>()));
  EXPECT_FALSE(UIKit::IsPointerOverUI({550, 980}, ui->GetComponent<Canvas>()));
}

TEST_F(ViewHelpersTest, AOneCallTweenRunsWithNobodyHoldingIt) {
  const Ref<Node> node = Node::Create("Mover");
  int completions = 0;
  TransformExtendUI::MoveTo(node, {50, 0, 0}, nullptr, true, [&] { ++completions; });
  TransformExtendUI::ScaleTo(node, Vec3(0), Vec3(2), 0.2f, BasilEaseMethod::Linear, true);
  RunSeconds(1);
  EXPECT_EQ(node->LocalPosition(), Vec3(50, 0, 0));
  EXPECT_EQ(node->LocalScale(), Vec3(2));
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace sprout
