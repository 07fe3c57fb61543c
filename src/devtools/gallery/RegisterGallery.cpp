/*
 * Adds the gallery's own type and its page types to the registry it is given, in a single call
 * that keeps no state.
 */
#include "devtools/gallery/RegisterGallery.h"

#include "devtools/gallery/Gallery.h"
#include "devtools/gallery/GalleryHome.h"
#include "devtools/gallery/GalleryPages.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterGallery(TypeRegistry& types) {
  types.Add<Gallery, GalleryHome, GalleryText, GalleryControls, GalleryDrawing, GalleryWorld, GalleryMotion,
            GalleryRosette>();
}

}  // namespace sprout
