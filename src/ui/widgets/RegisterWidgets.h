/*
 * Declares the widgets' registration, for which a forward-declared TypeRegistry is enough.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterWidgets(TypeRegistry& types);

}  // namespace sprout
