/*
 * Declares one function, which works on the type registry that its caller passes in.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterAssets(TypeRegistry& types);

}  // namespace sprout
