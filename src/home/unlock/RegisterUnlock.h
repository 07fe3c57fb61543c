/*
 * Declares the registration call for the unlock types, needing only a forward declaration of the
 * registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterUnlock(TypeRegistry& types);

}  // namespace sprout
