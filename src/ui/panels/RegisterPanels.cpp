/*
 * Adds the panels and the floating text objects to the type registry, so that one call covers them
 * all.
 */
#include "ui/panels/RegisterPanels.h"

#include "engine/fields/TypeRegistry.h"
#include "ui/panels/ChoicePanel.h"
#include "ui/panels/CommonScreenEffectPanel.h"
#include "ui/panels/CommonTipPanel.h"
#include "ui/panels/GameAdvicePanel.h"
#include "ui/panels/MaskPanel.h"
#include "ui/panels/PropTipPanel.h"
#include "ui/panels/floating/TextHudPanel.h"

namespace sprout {

void RegisterPanels(TypeRegistry& types) {
  types.Add<CommonScreenEffectPanel, ScreenEffectPanel>();
  types.Add<ChoicePanel, CommonTipPanel, GameAdvicePanel, MaskPanel, PropTipPanel>();
  // The text object types come in through the include of TextHudPanel.h, along with the panel that
  // shows them.
  types.Add<CardGainTextObject, DelayTextObject, PlantGrowTextObject, SkillTextObject, TextHudPanel>();
}

}  // namespace sprout
