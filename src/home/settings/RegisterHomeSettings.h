/*
 * Declares the call that registers the types of the home settings.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterHomeSettings(TypeRegistry& types);

}  // namespace sprout
