/*
 * Builds the developer stage first, then lays each run part, named by its template and extra
 * attributes, under UIManager's canvas parent 0.
 */
#include "support/RunTableTest.h"

#include "support/Content.h"
#include "ui/view/UIManager.h"

namespace sprout {

RunTableTest::RunTableTest() {
  BuildNodes(R"(<Use template="parts/DeveloperStage"/>)");
}

Ref<Node> RunTableTest::BuildPart(std::string_view part, std::string_view attributes) {
  return BuildNodes(fmt::format(R"(<Use template="parts/run/{}" {}/>)", part, attributes),
                    UIManager::Instance()->GetCanvasParent(0));
}

}  // namespace sprout
