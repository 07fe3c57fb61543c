#include "devtools/RegisterDevtools.h"

#include "devtools/gallery/RegisterGallery.h"

namespace sprout {

void RegisterDevtools(TypeRegistry& types) {
  RegisterGallery(types);
}

}  // namespace sprout
