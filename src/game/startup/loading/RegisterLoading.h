/*
 * Declares the function that registers the loading panels.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterLoading(TypeRegistry& types);

}  // namespace sprout
