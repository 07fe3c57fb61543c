#include "devtools/RegisterDevtools.h"

#include "devtools/gallery/RegisterGallery.h"
#include "devtools/panels/RegisterPanelsScene.h"

namespace sprout {

void RegisterDevtools(TypeRegistry& types) {
  RegisterGallery(types);
  RegisterPanelsScene(types);
}

}  // namespace sprout
