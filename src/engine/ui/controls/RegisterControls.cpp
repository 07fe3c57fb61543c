/*
 * Adds the concrete controls to the registry it is given. A new control type has to join this
 * list; Control, a base class, is not in it.
 */
#include "engine/ui/controls/RegisterControls.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollArea.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/controls/Toggle.h"

namespace sprout {

void RegisterControls(TypeRegistry& types) {
  types.Add<Button, ScrollArea, Scrollbar, Slider, TextField, Toggle>();
}

}  // namespace sprout
