/*
 * Declares the settings' registration, for which a forward-declared TypeRegistry is enough.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterSettings(TypeRegistry& types);

}  // namespace sprout
