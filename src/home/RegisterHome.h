/*
 * Declares the single entry point that registers the home features' types.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterHome(TypeRegistry& types);

}  // namespace sprout
