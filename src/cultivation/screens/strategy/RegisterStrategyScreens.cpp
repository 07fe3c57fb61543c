#include "cultivation/screens/strategy/RegisterStrategyScreens.h"

#include "cultivation/screens/strategy/ActiveBanner.h"
#include "cultivation/screens/strategy/ActiveStateController.h"
#include "cultivation/screens/strategy/MvpHomePanel.h"
#include "cultivation/screens/strategy/MvpSeedSelectPanel.h"
#include "cultivation/screens/strategy/SkillAnim.h"
#include "cultivation/screens/strategy/SubmintPlantPanel.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "plants/skills/SkillTreeConfig.h"
#include "story/guides/GuideNode.h"
#include "ui/effects/materials/UIFlipbookOverlay.h"
#include "ui/motion/ObjectShake.h"
#include "ui/motion/Tentacle2D.h"
#include "ui/scroll/kit/CommonScrollView.h"
#include "ui/tween/BasilAnim.h"
#include "ui/widgets/buttons/QButton.h"
#include "ui/widgets/choosers/ChooseController.h"
#include "ui/widgets/radar/RadarChartGraphic.h"
#include "ui/widgets/texts/TextNumber.h"

namespace sprout {

// Adds the component types of the strategy screens to the registry it is given, including the
// parts that sit inside a screen, such as the list cell and the banner toggle, since each is a
// type with fields of its own. Many of the includes above supply the full definitions of classes
// that the component headers only forward-declare for their Ref fields.
void RegisterStrategyScreens(TypeRegistry& types) {
  types.Add<SkillAnim>();
  types.Add<ActiveStateController>();
  types.Add<MvpHomePanel>();
  types.Add<SubmintPlantPanel>();
  types.Add<MvpSeedSelectPanel>();
  types.Add<SeedSelectCell>();
  types.Add<ActiveBannerMenuToggle>();
  types.Add<ActiveBanner>();
}

}  // namespace sprout
