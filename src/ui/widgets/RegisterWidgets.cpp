/*
 * Adds the widget classes to the registry it is given, in groups that follow the folders of the
 * included headers. Classes are passed as template arguments, so a new widget needs both its
 * header above and its name in a group. Helper structs such as ToggleAnim's ObjectNode and
 * ColorNode are not listed.
 */
#include "ui/widgets/RegisterWidgets.h"

#include "engine/fields/TypeRegistry.h"
#include "ui/widgets/buttons/QButton.h"
#include "ui/widgets/buttons/ToggleAnim.h"
#include "ui/widgets/cards/CardEffectShower.h"
#include "ui/widgets/cards/CardJellyShakeEffect.h"
#include "ui/widgets/cards/DoubleCardEntity.h"
#include "ui/widgets/choosers/ChooseController.h"
#include "ui/widgets/choosers/ChooseEntity.h"
#include "ui/widgets/choosers/ChooseMultipleController.h"
#include "ui/widgets/graphics/CustomMask.h"
#include "ui/widgets/graphics/MultiGraphicControl.h"
#include "ui/widgets/graphics/RaycastMask.h"
#include "ui/widgets/placing/EffectScaleAdjust.h"
#include "ui/widgets/placing/SampleLayouts.h"
#include "ui/widgets/placing/SpriteAdjust.h"
#include "ui/widgets/radar/RadarChartGraphic.h"
#include "ui/widgets/radar/RadarChartLabels.h"
#include "ui/widgets/texts/RichTextMaterialAutoRefresh.h"
#include "ui/widgets/texts/RichTextTyper.h"
#include "ui/widgets/texts/TextAdjust.h"
#include "ui/widgets/texts/TextNumber.h"
#include "ui/widgets/timed/DelayObject.h"
#include "ui/widgets/timed/DelayPoolObject.h"
#include "ui/widgets/timed/UIArrow.h"
#include "ui/widgets/values/Binders.h"
#include "ui/widgets/values/ExpSlider.h"
#include "ui/widgets/values/GameSlider.h"
#include "ui/widgets/values/Gauges.h"

namespace sprout {

void RegisterWidgets(TypeRegistry& types) {
  // AimButton adds no members to QButton, but it is a type of its own and so is named separately.
  types.Add<QButton, AimButton, ToggleAnim>();
  // The order does not follow dependence: CardEffectShower stands before DoubleCardEntity, whose
  // Init it calls.
  types.Add<CardEffectNode, CardEffectShower, CardJellyShakeEffect, NoneCardShower, DoubleCardEntity>();
  types.Add<ChooseController, ChooseEntity, ChooseMultipleController>();
  types.Add<CustomMask, MultiGraphicControl, RaycastMask>();
  types.Add<EffectScaleAdjust, SampleHorizontalLayout, SampleVerticalLayout, SpriteAdjust>();
  types.Add<RadarChartGraphic, RadarChartLabels>();
  types.Add<RichTextMaterialAutoRefresh, RichTextTyper, TextAdjust, TextNumber>();
  types.Add<DelayObject, DelayPoolObject, UIArrow, UIArrowEmitter>();
  types.Add<SliderBinder, IntFieldBinder, ExpSlider, GameSlider, GameSelectorSlider, ProgressBar, HpSlider>();
}

}  // namespace sprout
