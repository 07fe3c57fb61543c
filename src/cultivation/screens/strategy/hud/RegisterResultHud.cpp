/*
 * Adds PlantAnimHudPanel to the type registry that the caller passes in; the stat slots and
 * flavour rules have a registration of their own, RegisterResultPlayback.
 */
#include "cultivation/screens/strategy/hud/RegisterResultHud.h"

#include "cultivation/screens/strategy/SkillAnim.h"
#include "cultivation/screens/strategy/hud/PlantAnimHudPanel.h"
#include "cultivation/screens/strategy/playback/PlantAnimTextConfig.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "home/panels/ShareRewardButton.h"
#include "ui/motion/ObjectShake.h"
#include "ui/widgets/values/GameSlider.h"

namespace sprout {

void RegisterResultHud(TypeRegistry& types) {
  types.Add<PlantAnimHudPanel>();
}

}  // namespace sprout
