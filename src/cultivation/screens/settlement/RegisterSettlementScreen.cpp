/*
 * Registers five types of the settlement screen with the registry that the caller passes in. The
 * function keeps no state of its own and returns nothing, so its whole effect is on that registry.
 * A new type for this screen needs its own Add line here and the header that defines it.
 */
#include "cultivation/screens/settlement/RegisterSettlementScreen.h"

#include "cultivation/cardkit/CardMotionTarget.h"
#include "cultivation/screens/settlement/CultivateLoadingPanel.h"
#include "cultivation/screens/settlement/PlantV3FinalPresentationConfig.h"
#include "cultivation/screens/settlement/PlantV3FinalPresentationTip.h"
#include "cultivation/screens/settlement/SettlementView.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "home/panels/ShareRewardButton.h"
#include "ui/effects/materials/HoloTV.h"
#include "ui/motion/ObjectShake.h"
#include "ui/motion/Tentacle2D.h"
#include "ui/tween/BasilAnim.h"
#include "ui/widgets/placing/SampleLayouts.h"
#include "ui/widgets/radar/RadarChartGraphic.h"
#include "ui/widgets/texts/RichTextTyper.h"
#include "ui/widgets/texts/TextNumber.h"

namespace sprout {

void RegisterSettlementScreen(TypeRegistry& types) {
  types.Add<SettlementView>();
  types.Add<PlantV3FinalPresentationTip>();
  types.Add<PlantV3FinalPresentationConfig>();
  types.Add<CultivateLoadingPanel>();
  types.Add<CultivatePanel>();
}

}  // namespace sprout
