/*
 * Ties the developer test scenes to the program in two steps: one hands their component types to
 * the type registry, the other offers the loaded scene's path to the controllers that build their
 * scene in code.
 */
#include "devtools/testscenes/RegisterTestScenes.h"

#include "devtools/testscenes/CarditChandongJellyShakeTestController.h"
#include "devtools/testscenes/CarditFallFreeFallLoopTest.h"
#include "devtools/testscenes/CollectionRoomSocialHeaderPreviewController.h"
#include "devtools/testscenes/CommonRankingPanel.h"
#include "devtools/testscenes/CursorMovePhase1TestController.h"
#include "devtools/testscenes/QJsonTestRunner.h"
#include "devtools/testscenes/RadarChartTestController.h"
#include "devtools/testscenes/TestScrollView.h"

namespace sprout {

void RegisterTestScenes(TypeRegistry& types) {
  types.Add<QJsonTestRunner, CommonRankingPanel, CommonRankingNode, RankingSampleScene, TestScrollView,
            TestScrollCellLogic, RadarChartTestController, CursorMovePhase1TestController,
            CollectionRoomSocialHeaderPreviewController, CarditFallFreeFallLoopTest,
            CarditChandongJellyShakeTestController>();
}

// Both controllers get the same path and neither result is looked at, so another self-building
// scene needs just one more call here.
void SetUpTestScenes(std::string_view scenePath) {
  CarditFallFreeFallLoopTest::SetUpAfterSceneLoad(scenePath);
  CarditChandongJellyShakeTestController::SetUpAfterSceneLoad(scenePath);
}

}  // namespace sprout
