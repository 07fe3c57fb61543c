#include "devtools/RegisterDevtools.h"

#include "devtools/gallery/RegisterGallery.h"
#include "devtools/lists/RegisterListsScene.h"
#include "devtools/panels/RegisterPanelsScene.h"
#include "devtools/widgets/RegisterWidgetPages.h"

namespace sprout {

void RegisterDevtools(TypeRegistry& types) {
  RegisterGallery(types);
  RegisterListsScene(types);
  RegisterPanelsScene(types);
  RegisterWidgetPages(types);
}

}  // namespace sprout
