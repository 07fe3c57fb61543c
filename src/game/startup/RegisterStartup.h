/*
 * Declares the one call that registers the start-up's types.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterStartup(TypeRegistry& types);

}  // namespace sprout
