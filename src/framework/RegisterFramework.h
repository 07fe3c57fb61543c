/*
 * Declares the one call that fills a registry with the framework's types.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterFramework(TypeRegistry& types);

}  // namespace sprout
