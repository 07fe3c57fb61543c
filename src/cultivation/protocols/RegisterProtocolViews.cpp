/*
 * Passes the protocol components to the caller's type registry in a single call and keeps nothing
 * itself.
 */
#include "cultivation/protocols/RegisterProtocolViews.h"

#include "cultivation/cardkit/CardMotionTarget.h"
#include "cultivation/protocols/ExtremeProtocolView.h"
#include "cultivation/protocols/NaturalProtocolView.h"
#include "cultivation/protocols/PlantV3ProtocolPassController.h"
#include "cultivation/protocols/PlantV3ProtocolRoot.h"
#include "cultivation/protocols/PrecisionProtocolView.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "ui/tween/BasilAnim.h"
#include "ui/widgets/buttons/QButton.h"
#include "ui/widgets/texts/TextNumber.h"

namespace sprout {

void RegisterProtocolViews(TypeRegistry& types) {
  // The types are template arguments, so a new view needs both its header above and its name in
  // this list.
  types.Add<ExtremeProtocolView, NaturalProtocolView, PlantV3ProtocolPassController, PlantV3ProtocolRoot,
            PrecisionProtocolView>();
}

}  // namespace sprout
