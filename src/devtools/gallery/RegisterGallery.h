/*
 * Declares the gallery's registration function; a forward declaration of the registry suffices for
 * a reference.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterGallery(TypeRegistry& types);

}  // namespace sprout
