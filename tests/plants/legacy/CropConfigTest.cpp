/*
 * Checks how a crop tree changes with maturity and how its render shows it. CreateNodeData makes
 * the tree once, and UpdateCheckData then alters that same tree in place, so the steps of the
 * first test build on one another. Shape() turns a tree into a short string for comparison.
 */
#include "game/startup/assets/AssetManager.h"
#include "plants/legacy/CropConfig.h"
#include "plants/legacy/CropNodeEntity.h"
#include "support/Accounts.h"
#include "support/Content.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

class CropConfigTest : public EngineTest {
 protected:
  CropConfigTest() {
    LoadAccount();
    _config = AssetManager::Instance()->LoadAsset<CropConfig>("Config/Legacy/TomatoNodes");
  }

  // The main node's unit, then a letter for each child.
  static std::string Shape(const CropNodeData& tree) {
    std::string shape = std::to_string(tree.ConfigId);
    for (const auto& child : tree.ChildNodes) {
      // The type's number picks the letter, so the string must follow the order of the enum.
      shape += "mbwf"[int(child->Type)];
    }
    return shape;
  }

  std::shared_ptr<CropConfig> _config;
};

TEST_F(CropConfigTest, ATreeIsReplacedPrunedAndFilledAsItMatures) {
  const auto tree = _config->CreateNodeData(0, 1, 1);
  for (const auto& [maturity, shape, scale] :
       {std::tuple(-0.1f, "1", 0), {0.49f, "1bb", 1}, {0.5f, "2bbbbwww", 2}, {1, "2bbbbffff", 2}}) {
    _config->UpdateCheckData(*tree, maturity, 1, 1);
    EXPECT_EQ(Shape(*tree), shape);
    EXPECT_EQ(tree->EntityData.Scale, Vec2(float(scale)));
  }
  EXPECT_EQ(tree->ChildNodes.back()->EntityData.SpriteName, "icons/tomato");
}

TEST_F(CropConfigTest, TheRenderReusesItsEntities) {
  const auto render = BuildNodes(R"(<CropNodeEntityRender entityPrefab="@Part">
    <Image name="Part" sprite="icons/leaf"><CropNodeEntity Img="@" Rect="@"/></Image>
  </CropNodeEntityRender>)")
                          ->GetComponent<CropNodeEntityRender>();
  const auto tree = _config->CreateNodeData(0, 1, 1);
  _config->UpdateCheckData(*tree, 0, 1, 1);
  render->Init();
  render->Refresh(tree);
  render->Refresh(tree);
  // The Part template, the main node and two children make 4, and the second Refresh adds none.
  EXPECT_EQ(render->GetNode().ChildCount(), 4);
  const Ref<CropNodeEntity> last = render->ActiveEntities().at(2);
  EXPECT_EQ(last->Index, 2);
  // Entity 0 is the main node, so entity 2 shows child 1.
  EXPECT_EQ(last->Rect->AnchoredPosition(), tree->ChildNodes[1]->EntityData.Position);
}

}  // namespace
}  // namespace sprout
